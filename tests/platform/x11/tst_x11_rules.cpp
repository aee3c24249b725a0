// The X11 desk's pure rules: desktop entries, display geometry and keys, the
// key table and window types. No server needed.

#include "platform/x11/DesktopEntries.h"
#include "platform/x11/X11Displays.h"
#include "platform/x11/X11HotKeys.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11Properties.h"
#include "platform/x11/X11WindowCover.h"
#include "platform/x11/X11WindowElements.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace tw;
using namespace tw::x11;

using OptionalList = std::optional<QStringList>;
using Values = std::vector<quint32>;
// QTest::addColumn and QFETCH need a declared metatype for each cell type. The aliases give the
// macro a plain name, and Values also serves the strut column of visibleFrame, whose elements are
// the same vector type.
Q_DECLARE_METATYPE(OptionalList)
Q_DECLARE_METATYPE(Values)

class TestX11Rules : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs execArguments once for each row given here. An empty optional stands for a
    // command that is refused, which differs from a list without arguments.
    void execArguments_data() {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<OptionalList>("expected");
        const QStringList none;
        QTest::newRow("plain") << "xterm" << none << OptionalList(QStringList{"xterm"});
        // An Exec line that has no field code still passes the caller's arguments on, at the end.
        // The one with a space stays a single argument.
        QTest::newRow("arguments appended without a field code")
            << "xterm -e top" << QStringList{"a b"} << OptionalList(QStringList{"xterm", "-e", "top", "a b"});
        // %U grows into one argument per entry, in the place where the code stood.
        QTest::newRow("%U takes every argument")
            << "app --new %U" << QStringList{"x", "y"} << OptionalList(QStringList{"app", "--new", "x", "y"});
        // The single-file code uses x only. The remaining y is dropped, not appended, because a
        // code was there to take arguments.
        QTest::newRow("%f takes the first")
            << "app %f" << QStringList{"x", "y"} << OptionalList(QStringList{"app", "x"});
        // A code with nothing to fill it goes away whole. Leaving an empty string behind would
        // hand the program an argument nobody gave.
        QTest::newRow("codes vanish without arguments") << "app %F %u" << none << OptionalList(QStringList{"app"});
        // Without the C++ escapes the text holds a backslash before each inner quote, the dollar,
        // the backslash and the backticks. Inside quotes that backslash is removed and the next
        // character kept, so everything after -c is one argument.
        QTest::newRow("quoted argument keeps spaces and escapes")
            << "sh -c \"echo \\\"hi\\\" \\$HOME \\\\ \\`x\\`\"" << none
            << OptionalList(QStringList{"sh", "-c", "echo \"hi\" $HOME \\ `x`"});
        // Arguments are put in after the command has been split, so spaces and semicolons in them
        // cannot start a new argument.
        QTest::newRow("shell characters stay literal")
            << "app %u" << QStringList{"; rm -rf / $(x)"} << OptionalList(QStringList{"app", "; rm -rf / $(x)"});
        // %% becomes one percent sign, %c the entry's name and %k its path. %d and %m leave
        // nothing, so the four words that expand to something are all that remains.
        QTest::newRow("%% %c %k and dropped deprecated codes")
            << "app 100%% --name=%c --file=%k %d %m" << none
            << OptionalList(QStringList{"app", "100%", "--name=Thing", "--file=/apps/thing.desktop"});
        // One code turns into two arguments here, the option and the icon's name.
        QTest::newRow("%i with an icon") << "app %i" << none
                                         << OptionalList(QStringList{"app", "--icon", "thing-icon"});
        // The code is replaced within its word, and f then counts as used: it must not be appended
        // a second time.
        QTest::newRow("field code inside an argument")
            << "app --open=%u" << QStringList{"f"} << OptionalList(QStringList{"app", "--open=f"});
        // A quote that is not closed gives no argument list at all, not a guess at where the
        // argument ends.
        QTest::newRow("open quote is malformed") << "app \"oops" << none << OptionalList();
        // Spaces alone name no program to run, so the result is nullopt and not an empty list.
        QTest::newRow("empty command") << "   " << none << OptionalList();
    }
    // The entry is the same for every row and supplies what %c, %k and %i expand to. The call
    // needs its x11:: because this slot has the same name and would hide the function.
    void execArguments() {
        QFETCH(QString, exec);
        QFETCH(QStringList, args);
        QFETCH(OptionalList, expected);
        DesktopEntry entry;
        entry.name = QStringLiteral("Thing");
        entry.path = QStringLiteral("/apps/thing.desktop");
        entry.icon = QStringLiteral("thing-icon");
        QCOMPARE(x11::execArguments(exec, args, entry), expected);
    }

    // Two folders are read as one set of applications, with the first taking precedence. The files
    // differ in one property each, so that a wrong rule shows up in a particular check below.
    void desktopEntries() {
        QTemporaryDir first, second;
        auto write = [](const QString &path, const QByteArray &text) {
            // QFile does not create folders, and kde/viewer.desktop needs one that is not there
            // yet.
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        // The keys after the second group header belong to an action and must not replace the
        // entry's own Name and Exec. The StartupWMClass equals neither the id nor the program, so
        // a window found by it was found by nothing else.
        write(first.filePath("org.example.Editor.desktop"),
              "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %F\nStartupWMClass=ExEdit\n"
              "[Desktop Action new]\nName=Not this\nExec=wrong\n");
        // A subfolder becomes part of the id, with a dash for the slash: kde/viewer.desktop is
        // kde-viewer.
        write(first.filePath("kde/viewer.desktop"), "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer\n");
        // Hidden in the first folder: deleted, whatever the second says.
        write(first.filePath("gone.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\nHidden=true\n");
        // The same id without Hidden. It must not bring back what the first folder has removed.
        write(second.filePath("gone.desktop"), "[Desktop Entry]\nType=Application\nName=Gone\nExec=gone\n");
        // This id exists in the first folder too, so its Name and Exec must not show up anywhere.
        write(second.filePath("org.example.Editor.desktop"),
              "[Desktop Entry]\nType=Application\nName=Shadowed\nExec=other\n");
        // A well-formed entry of another type: only applications are kept.
        write(second.filePath("link.desktop"), "[Desktop Entry]\nType=Link\nName=Link\nURL=http://x\n");
        // The file itself holds a backslash and an s, which is how desktop entries write a space
        // in a value.
        write(second.filePath("spaced.desktop"),
              "[Desktop Entry]\nType=Application\nName=Spaced\\sName\nExec=run\\s--flag\n");
        write(second.filePath("helper.desktop"),
              "[Desktop Entry]\nType=Application\nName=Helper\nExec=helper\nNoDisplay=true\n");

        // The order of the list is the precedence: for an id in both folders, the entry in the
        // first one decides.
        DesktopEntries entries({first.path(), second.path()});
        QCOMPARE(entries.byId("org.example.Editor")->name, QStringLiteral("Editor"));
        QCOMPARE(entries.byId("org.example.Editor")->exec, QStringLiteral("editor %F"));
        QCOMPARE(entries.byId("kde-viewer")->name, QStringLiteral("Viewer"));
        QVERIFY(!entries.byId("gone"));
        QVERIFY(!entries.byId("link"));
        QCOMPARE(entries.byId("spaced")->name, QStringLiteral("Spaced Name"));
        // Kept out of menus, still an application.
        QVERIFY(entries.byId("helper")->noDisplay);
        QVERIFY(!entries.byId("spaced")->noDisplay);
        // The four are org.example.Editor, kde-viewer, spaced and helper. The hidden entry and the
        // link are out, and the Editor in both folders counts once.
        QCOMPARE(entries.all().size(), 4);

        // A window without an entry gives a default DesktopEntry here, whose id equals the empty
        // QString of the last check.
        auto idFor = [&](const QString &instance, const QString &cls) {
            return entries.forWindowClass(instance, cls).value_or(DesktopEntry{}).id;
        };
        QCOMPARE(idFor("exedit", "ExEdit"), QStringLiteral("org.example.Editor"));
        // This entry has no StartupWMClass and its id carries the folder's prefix, yet the bare
        // name is enough.
        QCOMPARE(idFor("viewer", "Viewer"), QStringLiteral("kde-viewer"));
        // The id matches whatever its case, and an empty class does not stand in the way.
        QCOMPARE(idFor("KDE-VIEWER", ""), QStringLiteral("kde-viewer"));
        // Only the entry's Name fits this class: its id is spaced and its program is run. The
        // empty instance must not match something else first.
        QCOMPARE(idFor("", "Spaced Name"), QStringLiteral("spaced"));
        QCOMPARE(idFor("unknown", "Unknown"), QString());
    }

    // Ids as tables name applications against entries as distributions
    // install them: Debian's xterm entries (their text as the package ships
    // it) and two entries of other makers' shape.
    void entryForAppId_data() {
        // An empty expected id means that no entry may be found.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");
        QTest::newRow("distribution prefix") << "xterm"
                                             << "debian-xterm";
        // The two names differ by one letter and one contains the other, so the comparison has to
        // be of whole names.
        QTest::newRow("its sibling") << "uxterm"
                                     << "debian-uxterm";
        QTest::newRow("the entry's own id") << "debian-uxterm"
                                            << "debian-uxterm";
        // No entry has this id. What follows the first dash, xterm, leads to the entry with the
        // other prefix.
        QTest::newRow("another distribution's prefix") << "ubuntu-xterm"
                                                       << "debian-xterm";
        // Differs from the entry's StartupWMClass, XTerm, by the case of one letter.
        QTest::newRow("StartupWMClass, case ignored") << "Xterm"
                                                      << "debian-xterm";
        QTest::newRow("program name") << "mousepad"
                                      << "org.xfce.mousepad";
        // The name wrtr occurs only in the Exec line. To reach it, the lookup has to step over
        // env, the LANG=C assignment and the folders in the program's path.
        QTest::newRow("program past env") << "wrtr"
                                          << "org.example.Writer";
        // The text is part of both xterm and uxterm, but part of a name is no match.
        QTest::newRow("no partial match") << "term"
                                          << "";
        // Two of the entries have no StartupWMClass, and an empty id must not be taken as equal to
        // that missing value.
        QTest::newRow("nothing for nothing") << ""
                                             << "";
    }
    // Every row writes the same four entries into a folder of its own, which is removed when the
    // row ends.
    void entryForAppId() {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        auto write = [&](const QString &name, const QByteArray &text) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        // The lines starting with # are comments in the entry and are to be skipped. Type comes
        // after Exec here, so the order of the keys must not matter.
        write("debian-xterm.desktop",
              "[Desktop Entry]\nName=XTerm\n#GenericName=Terminal\nComment=standard terminal emulator for the X "
              "window system\nExec=xterm\nTerminal=false\nType=Application\n#Encoding=UTF-8\nIcon=mini.xterm\n"
              "Categories=System;TerminalEmulator;\nKeywords=shell;prompt;command;commandline;cmd;\n"
              "StartupWMClass=XTerm\nX-Desktop-File-Install-Version=0.26\n");
        write("debian-uxterm.desktop",
              "[Desktop Entry]\nName=UXTerm\n#GenericName=Terminal\nComment=xterm wrapper for Unicode "
              "environments\nExec=uxterm\nTerminal=false\nType=Application\n#Encoding=UTF-8\nIcon=mini.xterm\n"
              "Categories=System;TerminalEmulator;\nKeywords=shell;prompt;command;commandline;cmd;\n"
              "StartupWMClass=UXTerm\nX-Desktop-File-Install-Version=0.26\n");
        write("org.xfce.mousepad.desktop", "[Desktop Entry]\nType=Application\nName=Mousepad\nExec=mousepad %U\n");
        write("org.example.Writer.desktop",
              "[Desktop Entry]\nType=Application\nName=Writer\nExec=env LANG=C /opt/writer/bin/wrtr --new %U\n");
        DesktopEntries entries({dir.path()});
        QCOMPARE(entries.forAppId(id).value_or(DesktopEntry{}).id, expected);
        // A window of the program finds the entry by its program's name too.
        QCOMPARE(entries.forWindowClass("wrtr", "Wrtr").value_or(DesktopEntry{}).id, "org.example.Writer");
    }

    // Strut values run left, right, top, bottom, then a start and end for each side. They count
    // from the edge of the whole root, 3840 by 1200, not of a monitor. The bottom strut of 160
    // therefore first uses up the 120 rows below the 1080 rows of the left monitor and takes only
    // 40 from it; its range, 0 to 1919, leaves the right monitor alone.
    void visibleFrame_data() {
        QTest::addColumn<QList<QRect>>("monitors");
        QTest::addColumn<QList<std::vector<quint32>>>("struts");
        QTest::addColumn<bool>("useWorkArea");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QList<QRect>>("expected");
        const QSize root(3840, 1200);
        Q_UNUSED(root)
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1200)};
        QTest::newRow("no struts") << QList<QRect>{QRect(0, 0, 1920, 1080)} << QList<std::vector<quint32>>{} << false
                                   << QRect() << QList<QRect>{QRect(0, 0, 1920, 1080)};
        // With a single monitor the desktop's work area is used as it is, although no strut
        // explains the 30 rows at the top.
        QTest::newRow("one monitor takes the work area")
            << QList<QRect>{QRect(0, 0, 1920, 1080)} << QList<std::vector<quint32>>{} << true
            << QRect(0, 30, 1920, 1050) << QList<QRect>{QRect(0, 30, 1920, 1050)};
        // A panel along the bottom of the shorter left monitor.
        QTest::newRow("bottom strut on the left monitor only")
            << two << QList<std::vector<quint32>>{{0, 0, 0, 160, 0, 0, 0, 0, 0, 0, 0, 1919}} << false << QRect()
            << QList<QRect>{QRect(0, 0, 1920, 1080 - 40), QRect(1920, 0, 1920, 1200)};
        // Four values carry no ranges, so the strut holds along the whole edge. Both monitors
        // start at the top and lose 28 rows: 1080 becomes 1052 and 1200 becomes 1172.
        QTest::newRow("top strut spanning both")
            << two << QList<std::vector<quint32>>{{0, 0, 28, 0}} << false << QRect()
            << QList<QRect>{QRect(0, 28, 1920, 1052), QRect(1920, 28, 1920, 1172)};
        // The strut covers the columns from 3840 - 64 = 3776 on. The left monitor ends at 1920 and
        // keeps its full width.
        QTest::newRow("right strut on the right monitor")
            << two << QList<std::vector<quint32>>{{0, 64, 0, 0, 0, 0, 0, 1199, 0, 0, 0, 0}} << false << QRect()
            << QList<QRect>{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920 - 64, 1200)};
    }
    void visibleFrame() {
        QFETCH(QList<QRect>, monitors);
        QFETCH(QList<std::vector<quint32>>, struts);
        QFETCH(bool, useWorkArea);
        QFETCH(QRect, workArea);
        QFETCH(QList<QRect>, expected);
        const QSize root(3840, 1200);
        QList<Strut> parsed;
        // Each row's strut has 4 or 12 values, the two lengths fromValues is given here; a new row
        // has to keep to them, as the result is used directly.
        for (const auto &v : struts)
            parsed.append(*Strut::fromValues(v, root));
        // Each monitor is worked out on its own against all struts. A work area is handed over
        // only where the row asks for it; otherwise the struts alone decide.
        for (qsizetype i = 0; i < monitors.size(); ++i)
            QCOMPARE(x11::visibleFrame(monitors[i], useWorkArea ? std::optional(workArea) : std::nullopt, parsed, root),
                     expected[i]);
    }

    // Values no client should send: every decoder keeps them within the screen
    // (the sanitizer build aborts on any overflow on the way).
    void hostileProperties() {
        const QSize screen(1280, 800);
        // The first is the largest value a signed 32-bit number can hold, the second turns into -1
        // when read as signed. Adding to one or converting the other is where careless arithmetic
        // goes wrong.
        const quint32 huge = 2147483647u, all = 0xffffffffu;
        // The values come as left, right, top, bottom, while QMargins takes left, top, right,
        // bottom. Left and right are limited to the width of 1280, top and bottom to the height of
        // 800.
        const QMargins ext = frameExtentsFromValues({huge, huge, huge, huge}, screen);
        QCOMPARE(ext, QMargins(1280, 800, 1280, 800));
        // Three values where four are needed count as no extents; the ones present are not used in
        // part.
        QCOMPARE(frameExtentsFromValues({4, 4, 20}, screen), QMargins());
        // The client's corner moves out by the left and top extents, 100 - 4 = 96 and 50 - 20 =
        // 30. The size grows by both sides: 600 + 4 + 4 = 608 and 400 + 20 + 4 = 424.
        QCOMPARE(outerFrameOf(QPoint(100, 50), QSize(600, 400), QMargins(4, 20, 4, 4)), QRect(96, 30, 608, 424));
        // The position and size are at the limits of the 16-bit fields X11 uses for them. With the
        // extents from above the width alone would come to 65535 + 1280 + 1280 = 68095, so the
        // sums have to be limited as well.
        const QRect outer = outerFrameOf(QPoint(-32768, 32767), QSize(65535, 65535), ext);
        QVERIFY(outer.width() <= maxCoordinate && outer.height() <= maxCoordinate);
        QVERIFY(outer.x() >= -maxCoordinate - 1 && outer.y() <= maxCoordinate);

        const std::optional<Strut> strut =
            Strut::fromValues({all, huge, all, huge, all, all, 0, huge, all, 0, huge, all}, screen);
        QVERIFY(strut);
        // A strut is at most as deep as the screen: the width for the left side, the height for
        // the bottom.
        QCOMPARE(strut->left, 1280);
        QCOMPARE(strut->bottom, 800);
        // Range ends are inclusive, so the last row of an 800-row screen is 799.
        QCOMPARE(strut->leftEndY, 799);
        // Struts that would leave nothing of the monitor are disregarded, and the whole monitor
        // stays usable in place of an empty rectangle.
        QCOMPARE(x11::visibleFrame(QRect(QPoint(), screen), std::nullopt, {*strut}, screen), QRect(QPoint(), screen));

        // The values are groups of x, y, width and height, one group per desktop, and the second
        // argument picks the group.
        QCOMPARE(workAreaFromValues({0, 30, 1280, 770}, 0, screen), std::optional<QRect>(QRect(0, 30, 1280, 770)));
        // The corner is limited to 1280, 800 first, which leaves no room to its right or below, so
        // the size becomes zero.
        QCOMPARE(workAreaFromValues({huge, huge, all, all}, 0, screen), std::optional<QRect>(QRect(1280, 800, 0, 0)));
        // There is one group of four, so a desktop number this far out has no work area.
        QCOMPARE(workAreaFromValues({0, 0, 10, 10}, all, screen), std::nullopt);

        // Unlike the property values above, a position that is out of range is refused and not
        // brought back to the nearest limit.
        QCOMPARE(x11::clientPosition(QPointF(1e7, 0), QPoint(), QMargins()), std::nullopt);
        // NaN is false in every ordered comparison, so a check that only asks whether the value is
        // too large or too small would let it through.
        QCOMPARE(x11::clientPosition(QPointF(std::nan(""), 0), QPoint(), QMargins()), std::nullopt);
        // The frame's position is shifted by the given origin and by the left and top margins: 10
        // + 5 + 1 = 16 and 20 + 0 + 2 = 22.
        QCOMPARE(x11::clientPosition(QPointF(10, 20), QPoint(5, 0), QMargins(1, 2, 3, 4)),
                 std::optional<QPoint>(QPoint(16, 22)));
        QCOMPARE(x11::clientSize(QSizeF(1e7, 10), QMargins()), std::nullopt);
        // Taking 2560 from a width of 10 gives a negative number. X11 windows cannot have a zero
        // size, so the result stops at 1 by 1.
        QCOMPARE(x11::clientSize(QSizeF(10, 10), ext), std::optional<QSize>(QSize(1, 1)));
    }

    void sizeHints_data() {
        QTest::addColumn<Values>("values");
        QTest::addColumn<QSize>("min");
        QTest::addColumn<QSize>("max");
        QTest::addColumn<QSize>("increment");
        QTest::addColumn<QSize>("base");
        QTest::addColumn<bool>("fixed");
        // The first value says by these bits which fields were given. A field without its bit is
        // ignored: the xterm row has zeros for the maximum, and the result is the invalid QSize(),
        // not a maximum of zero.
        const quint32 minF = 16, maxF = 32, incF = 64, baseF = 256;
        // flags, x, y, w, h, min w/h, max w/h, inc w/h, aspects (4), base w/h, gravity
        QTest::newRow("xterm")
            << std::vector<quint32>{minF | incF | baseF, 0, 0, 0, 0, 25, 26, 0, 0, 6, 13, 0, 0, 0, 0, 4, 4, 1}
            << QSize(25, 26) << QSize() << QSize(6, 13) << QSize(4, 4) << false;
        // Equal minimum and maximum make the window fixed. The list may stop after the last field
        // its flags announce, and without an increment the minimum is not copied to the base.
        QTest::newRow("fixed") << std::vector<quint32>{minF | maxF, 0, 0, 0, 0, 300, 200, 300, 200} << QSize(300, 200)
                               << QSize(300, 200) << QSize() << QSize() << true;
        // Without a base the steps start at the minimum, so the widths here run 10, 17, 24 and on.
        QTest::newRow("increments count from the minimum without a base")
            << std::vector<quint32>{minF | incF, 0, 0, 0, 0, 10, 20, 0, 0, 7, 9} << QSize(10, 20) << QSize()
            << QSize(7, 9) << QSize(10, 20) << false;
        // As signed numbers 0x80000000 and 0xffffffff are negative and are raised to 0; 2147483647
        // comes down to maxCoordinate. The 5 between them stays, as each number is limited by
        // itself.
        QTest::newRow("negative and huge values")
            << std::vector<quint32>{minF | maxF | incF, 0,           0, 0,           0,          0x80000000u,
                                    0xffffffffu,        2147483647u, 5, 2147483647u, 0x80000000u}
            << QSize(0, 0) << QSize(maxCoordinate, 5) << QSize(maxCoordinate, 0) << QSize(0, 0) << false;
        // The flag announces a minimum, but the list ends before those fields. Nothing is read
        // past its end.
        QTest::newRow("too short") << std::vector<quint32>{minF, 0, 0} << QSize() << QSize() << QSize() << QSize()
                                   << false;
    }
    void sizeHints() {
        QFETCH(Values, values);
        QFETCH(QSize, min);
        QFETCH(QSize, max);
        QFETCH(QSize, increment);
        QFETCH(QSize, base);
        QFETCH(bool, fixed);
        const SizeHints h = sizeHintsFromValues(values);
        QCOMPARE(h.minSize, min);
        QCOMPARE(h.maxSize, max);
        QCOMPARE(h.increment, increment);
        QCOMPARE(h.base, base);
        QCOMPARE(h.fixedSize(), fixed);
    }

    void wmHintsAndClass() {
        // The lowest bit of the first value says whether the second one counts. A missing property
        // is treated like a missing hint.
        QVERIFY(acceptsInputFromValues({}));
        QVERIFY(acceptsInputFromValues({0, 0}));  // no input hint: may take the focus
        QVERIFY(!acceptsInputFromValues({1, 0})); // xclock
        QVERIFY(acceptsInputFromValues({1, 1}));
        // The lengths are given because QByteArray would otherwise end at the first zero byte.
        // Twelve covers both names and both terminators; the next check, with 11, leaves out the
        // last terminator and must give the same class.
        QCOMPARE(windowClassFromBytes(QByteArray("xterm\0XTerm\0", 12)).klass, QStringLiteral("XTerm"));
        QCOMPARE(windowClassFromBytes(QByteArray("xterm\0XTerm", 11)).klass, QStringLiteral("XTerm"));
        // Text without a separator is all instance, and the class stays empty.
        QCOMPARE(windowClassFromBytes("lonely").instance, QStringLiteral("lonely"));
        QCOMPARE(windowClassFromBytes("lonely").klass, QString());
        QCOMPARE(windowClassFromBytes({}).instance, QString());
    }

    void displayUuid() {
        // The id is derived from the bytes alone, so equal bytes give an equal id and the monitor
        // can be recognised later. The digits must be upper case.
        const QString a = x11::displayUuid("edid-bytes");
        QVERIFY(
            QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$").match(a).hasMatch());
        QCOMPARE(x11::displayUuid("edid-bytes"), a); // stable across runs
        QVERIFY(x11::displayUuid("other") != a);
        // The connector's name decides, with or without a dash before its number.
        QVERIFY(isBuiltInOutput("eDP-1"));
        QVERIFY(isBuiltInOutput("LVDS1"));
        QVERIFY(!isBuiltInOutput("HDMI-1"));
    }

    // Maps key codes to XKB names, which stand for a place on the keyboard and not a letter. In
    // AC01 the C is the home row, with B below it, D above and E for the digits, and 01 is the
    // column.
    void keyPositions_data() {
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<QByteArray>("position");
        QTest::newRow("A") << 0u << QByteArray("AC01");
        QTest::newRow("Z") << 6u << QByteArray("AB01");
        QTest::newRow("Y, right of T") << 16u << QByteArray("AD06");
        QTest::newRow("1") << 18u << QByteArray("AE01");
        // Counting on from 18 for the 1 would make 22 the 5, but its code is 23. The digits
        // therefore need a table and cannot be computed.
        QTest::newRow("5 and 6 swap places") << 23u << QByteArray("AE05");
        QTest::newRow("7") << 26u << QByteArray("AE07");
        QTest::newRow("slash") << 44u << QByteArray("AB10");
        QTest::newRow("left of 1") << 50u << QByteArray("TLDE");
        QTest::newRow("by the left Shift") << 10u << QByteArray("LSGT");
        QTest::newRow("Return") << 36u << QByteArray("RTRN");
        QTest::newRow("Escape") << 53u << QByteArray("ESC");
        QTest::newRow("F1") << 122u << QByteArray("FK01");
        QTest::newRow("Left") << 123u << QByteArray("LEFT");
        QTest::newRow("Up") << 126u << QByteArray("UP");
        // This number lies between valid codes and the next one far past them. Both give an empty
        // name.
        QTest::newRow("no key") << 52u << QByteArray();
        QTest::newRow("beyond") << 500u << QByteArray();
    }
    void keyPositions() {
        QFETCH(quint32, keyCode);
        QFETCH(QByteArray, position);
        QCOMPARE(keyPositionName(keyCode), position);
    }

    // A key is described by a keysym or by a position, and the other one stays zero or empty. The
    // last three columns mean nothing where read is false.
    void deskAccelerators_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<quint32>("keysym");
        QTest::addColumn<QByteArray>("position");
        QTest::addColumn<quint32>("mask");
        // The masks are separate bits, so adding them in the rows below is the same as combining
        // them with a bitwise or.
        constexpr quint32 ctrl = XCB_MOD_MASK_CONTROL, alt = XCB_MOD_MASK_1, super = XCB_MOD_MASK_4,
                          shift = XCB_MOD_MASK_SHIFT;
        QTest::newRow("workspace left") << "<Control><Alt>Left" << true << 0xff51u << QByteArray() << ctrl + alt;
        // The keysym of a plain Latin letter is its character code, so t can be written as a
        // character.
        QTest::newRow("Primary is Control") << "<Primary><Alt>t" << true << quint32('t') << QByteArray() << ctrl + alt;
        // The keysym is that of the key without Shift, and Shift stands in the mask alone.
        QTest::newRow("upper-case letter")
            << "<Super><Shift>A" << true << quint32('a') << QByteArray() << super + shift;
        // Names a place and not a symbol, so it yields the position that keyPositions gives for
        // the key left of 1.
        QTest::newRow("above Tab") << "<Super>Above_Tab" << true << 0u << QByteArray("TLDE") << super;
        // The key itself is valid. It is turned down because no modifier goes with it.
        QTest::newRow("no modifier") << "Print" << false << 0u << QByteArray() << 0u;
        // A modifier that is not understood refuses the whole text. Dropping just the modifier
        // would describe a different shortcut, plain Left.
        QTest::newRow("Hyper") << "<Hyper>Left" << false << 0u << QByteArray() << 0u;
        QTest::newRow("no such key") << "<Super>NoSuchKey" << false << 0u << QByteArray() << 0u;
        QTest::newRow("unclosed") << "<Super" << false << 0u << QByteArray() << 0u;
        QTest::newRow("disabled") << "" << false << 0u << QByteArray() << 0u;
    }
    void deskAccelerators() {
        QFETCH(QString, text);
        QFETCH(bool, read);
        const std::optional<DeskKey> key = deskKeyFromAccelerator(text);
        QCOMPARE(key.has_value(), read);
        // Has to come before the fields are read: without a key there is nothing to compare, and
        // the optional must not be dereferenced.
        if (!key) return;
        QFETCH(quint32, keysym);
        QFETCH(QByteArray, position);
        QFETCH(quint32, mask);
        QCOMPARE(key->keysym, keysym);
        QCOMPARE(key->position, position);
        QCOMPARE(quint32(key->mask), mask);
    }

    void modifiers() {
        // Command corresponds to Mod4 and Option to Mod1, in both directions.
        QCOMPARE(modifierMask(carbon::cmdKey), quint16(XCB_MOD_MASK_4));
        QCOMPARE(modifierMask(carbon::optionKey | carbon::controlKey | carbon::shiftKey),
                 quint16(XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
        // Lock and Mod2 drop out. If they stayed in the flags, a shortcut would stop matching
        // whenever such a lock was on.
        QCOMPARE(modifierFlagsFromState(XCB_MOD_MASK_4 | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2), modifier::command);
        QCOMPARE(modifierFlagsFromState(XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT), modifier::option | modifier::shift);
    }

    void subroles_data() {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("transient");
        QTest::addColumn<QString>("subrole");
        QTest::newRow("normal") << QStringList{"_NET_WM_WINDOW_TYPE_NORMAL"} << false << "AXStandardWindow";
        QTest::newRow("dialog") << QStringList{"_NET_WM_WINDOW_TYPE_DIALOG"} << false << "AXDialog";
        // Without a type the transient flag decides: this row and the next differ in nothing else.
        QTest::newRow("untyped") << QStringList{} << false << "AXStandardWindow";
        QTest::newRow("untyped transient") << QStringList{} << true << "AXDialog";
        // The first type is not known and is passed over. Of the two that remain the earlier one
        // counts, so the utility type wins over normal.
        QTest::newRow("first known type wins")
            << QStringList{"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_UTILITY",
                           "_NET_WM_WINDOW_TYPE_NORMAL"}
            << false << "AXFloatingWindow";
        // The type is known, but a dock is neither a standard window nor a dialog.
        QTest::newRow("dock") << QStringList{"_NET_WM_WINDOW_TYPE_DOCK"} << false << "AXUnknown";
    }
    void subroles() {
        QFETCH(QStringList, types);
        QFETCH(bool, transient);
        QFETCH(QString, subrole);
        QCOMPARE(subroleForTypes(types, transient), subrole);
    }

    // A window is covered where what stands above it, shown and opaque, hides
    // all of it: the windows here have the depth, opacity and state given.
    void coveredByWindowsAbove_data() {
        // All rows are tested against one window at 100, 100 of 200 by 150, so it spans columns
        // 100 to 299 and rows 100 to 249.
        QTest::addColumn<QList<QRect>>("above");
        QTest::addColumn<int>("depth");
        QTest::addColumn<quint32>("opacity");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("covered");
        const quint32 full = ClientInfo::fullyOpaque;
        QTest::newRow("nothing above") << QList<QRect>{} << 24 << full << true << false;
        QTest::newRow("one over it all") << QList<QRect>{{0, 0, 400, 400}} << 24 << full << true << true;
        // The first ends at column 199 and the second starts at 200. Neither hides the window by
        // itself, so the areas have to be taken together.
        QTest::newRow("two meeting over it")
            << QList<QRect>{{0, 0, 200, 400}, {200, 0, 200, 400}} << 24 << full << true << true;
        // A width of 299 from column 0 ends at column 298 and leaves column 299 in view.
        QTest::newRow("a column of pixels left") << QList<QRect>{{0, 0, 299, 400}} << 24 << full << true << false;
        // Starts at the first column to the right of the window: the edges meet without
        // overlapping.
        QTest::newRow("beside it") << QList<QRect>{{300, 0, 100, 400}} << 24 << full << true << false;
        // A depth of 32 includes alpha, so what lies below may show through even at full opacity.
        QTest::newRow("with an alpha channel") << QList<QRect>{{0, 0, 400, 400}} << 32 << full << true << false;
        QTest::newRow("translucent") << QList<QRect>{{0, 0, 400, 400}} << 24 << 0x7fffffffu << true << false;
        QTest::newRow("not shown") << QList<QRect>{{0, 0, 400, 400}} << 24 << full << false << false;
    }
    // The windows above share the row's depth, opacity and state. Depth and opacity go through
    // ClientInfo::opaque, so its rule is tested together with the geometry.
    void coveredByWindowsAbove() {
        QFETCH(QList<QRect>, above);
        QFETCH(int, depth);
        QFETCH(quint32, opacity);
        QFETCH(bool, shown);
        QFETCH(bool, covered);
        ClientInfo info;
        info.depth = depth;
        info.opacity = opacity;
        std::vector<StackedWindow> stack;
        for (const QRect &frame : above)
            stack.push_back({frame, shown, info.opaque()});
        QCOMPARE(coveredBy(QRect(100, 100, 200, 150), stack), covered);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the .moc has to be included after it for the
// private slots to be found and run.
QTEST_MAIN(TestX11Rules)
#include "tst_x11_rules.moc"
