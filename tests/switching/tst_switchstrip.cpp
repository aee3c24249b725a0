// The switcher with the real strip tiler behind its strip seam.

#include "SwitchFixture.h"

#include "switching/StripTilerStrip.h"

namespace tw::test {

class TestSwitchStrip : public QObject {
    Q_OBJECT

private slots:
    void stripSceneIsTakenUpHandedOverAndBroughtBack() {
        SwitchFixture f;
        StripTiler strip(f.desk.platform(), &f.log);
        strip.attach(&f.engine, &f.tiler);
        StripTilerStrip seam(&strip);
        f.switcher->setStrip(&seam);
        f.app("org.ex.Term", {{50, 60, 400, 300}});
        f.app("org.ex.Chat", {{600, 100, 300, 300}});
        const DeskScene a = f.scene("A", {"org.ex.Term", "org.ex.Chat"}, {}, DeskScene::LayoutKind::strip);
        const DeskScene b =
            f.scene("B", {"org.ex.Term", "org.ex.Chat"}, {{"org.ex.Term", leftHalf}, {"org.ex.Chat", rightHalf}});

        f.switchTo(a);
        QVERIFY(strip.isOn());
        QVERIFY(!strip.strips().isEmpty());

        f.switchTo(b);
        QVERIFY(!strip.isOn());
        QCOMPARE(strip.sceneStrips().count(std::optional<QUuid>(a.id)), size_t(1));
        QCOMPARE(f.frameOf("org.ex.Term"), onScreen(leftHalf));
        QCOMPARE(f.frameOf("org.ex.Chat"), onScreen(rightHalf));

        f.switcher->undo({});
        f.settle(30s);
        QCOMPARE(f.switcher->current(), a.id);
        QVERIFY(strip.isOn());
        f.switcher->setStrip(nullptr);
    }
};

} // namespace tw::test

QTEST_GUILESS_MAIN(tw::test::TestSwitchStrip)
#include "tst_switchstrip.moc"
