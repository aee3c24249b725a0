<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Private by design</source>
        <translation>Datenschutz von Grund auf</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation>Tidewell %1 kann installiert werden.</translation>
    </message>
    <message>
        <source>Review update</source>
        <translation>Update ansehen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Problem melden …</translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation>Funktion vorschlagen …</translation>
    </message>
    <message>
        <source>Couldn’t open an email draft</source>
        <translation>E-Mail-Entwurf konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>You can write to %1 from any email app or webmail.</source>
        <translation>Sie können %1 aus jedem E-Mail-Programm oder Webmail schreiben.</translation>
    </message>
    <message>
        <source>Copy Email Address</source>
        <translation>E-Mail-Adresse kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AccessStep</name>
    <message>
        <source>Tidewell arranges windows through the desk&apos;s window manager, so it needs one that follows the EWMH standard, such as openbox, xfwm4, Mutter or KWin. It uses this for nothing else: nothing is recorded or sent anywhere.</source>
        <translation>Tidewell ordnet Fenster über die Fensterverwaltung der Arbeitsumgebung an und braucht daher eine, die dem EWMH-Standard folgt, etwa openbox, xfwm4, Mutter oder KWin. Für nichts anderes: Nichts wird aufgezeichnet oder irgendwohin gesendet.</translation>
    </message>
    <message>
        <source>Tidewell can arrange windows on this desk</source>
        <translation>Tidewell kann auf dieser Arbeitsfläche Fenster anordnen</translation>
    </message>
    <message>
        <source>Start a window manager that follows EWMH, such as openbox, then choose Allow Accessibility.</source>
        <translation>Starten Sie eine Fensterverwaltung nach EWMH, etwa openbox, und wählen Sie dann „Zugriff erlauben“.</translation>
    </message>
    <message>
        <source>Turn on Tidewell in the list, like this:</source>
        <translation>Schalten Sie Tidewell in der Liste ein, so:</translation>
    </message>
    <message>
        <source>Come back here and choose Continue.</source>
        <translation>Kommen Sie hierher zurück und wählen Sie „Weiter“.</translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation>Zugriff erlauben …</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Barrierefreiheit-Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>AccessibilityCard</name>
    <message>
        <source>Let Tidewell move windows</source>
        <translation>Tidewell Fenster bewegen lassen</translation>
    </message>
    <message>
        <source>It needs Accessibility access to arrange windows. Your windows are never recorded or sent anywhere.</source>
        <translation>Zum Anordnen der Fenster braucht es Zugriff über die Barrierefreiheit. Ihre Fenster werden nie aufgezeichnet oder irgendwohin gesendet.</translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation>Zugriff erlauben …</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Set Up Tidewell…</source>
        <translation>Tidewell einrichten …</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Tidewell beenden</translation>
    </message>
</context>
<context>
    <name>ActiveSceneCard</name>
    <message>
        <source>Leave %1</source>
        <translation>%1 verlassen</translation>
    </message>
    <message>
        <source>Leave %1: windows stay where they are</source>
        <translation>%1 verlassen: Fenster bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Windows stay where they are. Undo brings the Scene back.</source>
        <translation>Fenster bleiben, wo sie sind. „Rückgängig“ holt die Szene zurück.</translation>
    </message>
    <message>
        <source>Re-arrange</source>
        <translation>Neu anordnen</translation>
    </message>
    <message>
        <source>Put this Scene&apos;s windows back in their places</source>
        <translation>Die Fenster dieser Szene wieder an ihren Platz setzen</translation>
    </message>
    <message>
        <source>Re-arrange %1</source>
        <translation>%1 neu anordnen</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Scene switches</source>
        <translation>Szenenwechsel</translation>
    </message>
    <message>
        <source>Windows placed</source>
        <translation>Platzierte Fenster</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Gesparte Zeit</translation>
    </message>
    <message>
        <source>Time saved counts %1 seconds to drag and size each window by hand. It&apos;s a rough figure.</source>
        <translation>Für die gesparte Zeit zählen %1 Sekunden, um jedes Fenster von Hand zu ziehen und anzupassen. Ein grober Wert.</translation>
    </message>
    <message>
        <source>Your data</source>
        <translation>Ihre Daten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AdvancedApps</name>
    <message>
        <source>App rules</source>
        <translation>App-Regeln</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the rule for %1</source>
        <translation>Regel für %1 entfernen</translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation>Standardmäßig in Ruhe gelassen</translation>
    </message>
    <message>
        <source>Tiled like any other app</source>
        <translation>Gekachelt wie jede andere App</translation>
    </message>
    <message>
        <source>Floats, as it looks wrong stretched over a tile</source>
        <translation>Schwebt, da sie über eine Kachel gestreckt falsch aussieht</translation>
    </message>
    <message>
        <source>Float Again</source>
        <translation>Wieder schweben lassen</translation>
    </message>
    <message>
        <source>Tile Anyway</source>
        <translation>Trotzdem kacheln</translation>
    </message>
    <message>
        <source>Float %1</source>
        <translation>%1 schweben lassen</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>%1 kacheln</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Wechseln</translation>
    </message>
</context>
<context>
    <name>AdvancedStrip</name>
    <message>
        <source>Strip</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation>Drei Finger</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Vier Finger</translation>
    </message>
    <message>
        <source>Hold Ctrl+Super and scroll to move along the strip</source>
        <translation>Strg+Super gedrückt halten und scrollen, um sich im Streifen zu bewegen</translation>
    </message>
</context>
<context>
    <name>AdvancedTiling</name>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close. A Scene set to Saved positions or Scrolling strip turns this off when you switch to it.</source>
        <translation>Fenster ordnen sich beim Öffnen und Schließen selbst an. Eine Szene mit „Gespeicherte Positionen“ oder „Fensterband“ schaltet das beim Wechsel ab.</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Auto-Kacheln</translation>
    </message>
    <message>
        <source>Stack in the last tile</source>
        <translation>In der letzten Kachel stapeln</translation>
    </message>
    <message>
        <source>Float in the middle</source>
        <translation>In der Mitte schweben</translation>
    </message>
    <message>
        <source>Gap: %1 pt</source>
        <translation>Abstand: %1 pt</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Forget learnt window sizes</source>
        <translation>Gelernte Fenstergrößen vergessen</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Strip: %1 pt</source>
        <translation>Band: %1 pt</translation>
    </message>
</context>
<context>
    <name>AdvancedWindows</name>
    <message>
        <source>Screen modes</source>
        <translation>Bildschirmmodi</translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation>Sichtschutz-Abdunklung</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Aktives Fenster</translation>
    </message>
    <message>
        <source>All windows</source>
        <translation>Alle Fenster</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Width: %1 pt</source>
        <translation>Breite: %1 pt</translation>
    </message>
    <message>
        <source>Corner radius: %1 pt</source>
        <translation>Eckenradius: %1 pt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Number %1 to launch</source>
        <translation>Startet als Nummer %1</translation>
    </message>
    <message>
        <source>Not in this Scene</source>
        <translation>Nicht in dieser Szene</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Same as the desk</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Erscheinungsbild: %1</translation>
    </message>
</context>
<context>
    <name>AutoTilePage</name>
    <message>
        <source>Keep windows tiled</source>
        <translation>Fenster gekachelt halten</translation>
    </message>
    <message>
        <source>Line up this desk as %1</source>
        <translation>Diese Arbeitsfläche als %1 anordnen</translation>
    </message>
    <message>
        <source>Line up this desk as %1. Undo puts it back.</source>
        <translation>Diese Arbeitsfläche als %1 anordnen. „Rückgängig“ stellt sie wieder her.</translation>
    </message>
    <message>
        <source>%1 stacked</source>
        <translation>%1 gestapelt</translation>
    </message>
    <message>
        <source>The app you were just in. Its windows stay where you put them.</source>
        <translation>Die App, in der Sie gerade waren. Ihre Fenster bleiben, wo Sie sie hingesetzt haben.</translation>
    </message>
</context>
<context>
    <name>BadgeIconPicker</name>
    <message>
        <source>Change icon</source>
        <translation>Symbol ändern</translation>
    </message>
</context>
<context>
    <name>ColourWell</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Apps you pick land here</source>
        <translation>Gewählte Apps erscheinen hier</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Aktuelle Arbeitsfläche erfassen</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>%1 window positions captured</source>
        <translation>%1 Fensterpositionen erfasst</translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation>Bei Anschluss hierher wechseln</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Scene saved</source>
        <translation>Szene gespeichert</translation>
    </message>
    <message>
        <source>Scene couldn’t be saved</source>
        <translation>Szene konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create &amp; Switch</source>
        <translation>Erstellen und wechseln</translation>
    </message>
    <message>
        <source>Create Scene</source>
        <translation>Szene erstellen</translation>
    </message>
    <message>
        <source>Switch to Scene</source>
        <translation>Zur Szene wechseln</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>All starting points</source>
        <translation>Alle Vorlagen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
</context>
<context>
    <name>EditAppsSheet</name>
    <message>
        <source>Tick them in the order they should open.</source>
        <translation>In der Reihenfolge anhaken, in der sie starten sollen.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>Tick at least one app.</source>
        <translation>Mindestens eine App anhaken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FeatureCard</name>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
</context>
<context>
    <name>FeatureHow</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>A key that starts off can be turned on in Settings → Shortcuts.</source>
        <translation>Eine Taste, die aus ist, lässt sich unter Einstellungen → Tastenkürzel einschalten.</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>All Features</source>
        <translation>Alle Funktionen</translation>
    </message>
    <message>
        <source>Previous feature</source>
        <translation>Vorherige Funktion</translation>
    </message>
    <message>
        <source>Next feature</source>
        <translation>Nächste Funktion</translation>
    </message>
    <message>
        <source>Change Its Keys</source>
        <translation>Tasten ändern</translation>
    </message>
    <message>
        <source>Open Its Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>FeatureStep</name>
    <message>
        <source>Show these in the menu and Settings</source>
        <translation>Diese im Menü und in den Einstellungen zeigen</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>What Tidewell can do</source>
        <translation>Was Tidewell kann</translation>
    </message>
    <message>
        <source>Try next</source>
        <translation>Als Nächstes ausprobieren</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Show Me</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation>Klicken Sie auf eine, um sie zu sehen.</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation>Für den richtigen Moment</translation>
    </message>
</context>
<context>
    <name>FeedbackNotice</name>
    <message>
        <source>Dismiss notification</source>
        <translation>Mitteilung schließen</translation>
    </message>
</context>
<context>
    <name>FinishStep</name>
    <message>
        <source>Another app has %1. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation>Eine andere App belegt %1. Wählen Sie unter „Anpassen“ oder unter Einstellungen → Tastenkürzel andere Tasten.</translation>
    </message>
    <message>
        <source>Your keys work. That list is every shortcut, whenever you need it.</source>
        <translation>Ihre Tasten funktionieren. Diese Liste zeigt jederzeit alle Tastenkürzel.</translation>
    </message>
    <message>
        <source>Check your keys: press</source>
        <translation>Prüfen Sie Ihre Tasten: Drücken Sie</translation>
    </message>
    <message>
        <source>to see every shortcut. Nothing moves.</source>
        <translation>für alle Tastenkürzel. Nichts bewegt sich.</translation>
    </message>
    <message>
        <source>Tidewell lives in the tray, with no taskbar entry. Getting started waits in its panel, a step at a time, and you can hide it whenever you like.</source>
        <translation>Tidewell wohnt im Infobereich, ohne Eintrag in der Fensterleiste. Die ersten Schritte warten in seinem Panel, einer nach dem anderen, und Sie können sie jederzeit ausblenden.</translation>
    </message>
    <message>
        <source>those keys</source>
        <translation>diese Tasten</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation>%1 gibt es auf dieser Tastatur nicht. Wählen Sie unter „Anpassen“ oder unter Einstellungen → Tastenkürzel andere Tasten.</translation>
    </message>
</context>
<context>
    <name>FirstSceneStep</name>
    <message>
        <source>Open the apps you use for one task.</source>
        <translation>Öffnen Sie die Apps, die Sie für eine Aufgabe nutzen.</translation>
    </message>
    <message>
        <source>Place their windows the way you like.</source>
        <translation>Platzieren Sie Ihre Fenster, wie Sie möchten.</translation>
    </message>
    <message>
        <source>Name it and capture it.</source>
        <translation>Benennen und erfassen Sie sie.</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Szenenname</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Capture Again</source>
        <translation>Erneut erfassen</translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation>Arbeitsfläche erfassen</translation>
    </message>
    <message>
        <source>Tidy My Desk</source>
        <translation>Arbeitsfläche aufräumen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Your windows are lined up. Capture them, or Undo puts them back.</source>
        <translation>Ihre Fenster sind aufgereiht. Erfassen Sie sie, oder „Rückgängig“ stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Want a head start? One click lines up your open windows, and Undo puts them back.</source>
        <translation>Ein schneller Start? Ein Klick reiht Ihre offenen Fenster auf, „Rückgängig“ stellt sie wieder her.</translation>
    </message>
    <message>
        <source>This is your desk right now. Move a window and it moves here too.</source>
        <translation>So sieht Ihre Arbeitsfläche gerade aus. Bewegen Sie ein Fenster, und es bewegt sich auch hier.</translation>
    </message>
    <message>
        <source>No windows yet. Open an app and it shows here.</source>
        <translation>Noch keine Fenster. Öffnen Sie eine App, und sie erscheint hier.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is saved with %n app.</source>
        <translation>
            <numerusform>%1 ist mit %n App gespeichert.</numerusform>
            <numerusform>%1 ist mit %n Apps gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is saved with %n apps.</source>
        <translation>
            <numerusform>%1 ist mit %n App gespeichert.</numerusform>
            <numerusform>%1 ist mit %n Apps gespeichert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Anordnung rückgängig</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Tidewell beenden</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Tidewell remembers each window&apos;s place for every set of displays. Unplug a monitor and its windows pile up on the screen that&apos;s left; plug it back and they return, even for hidden apps.</source>
        <translation>Tidewell merkt sich den Platz jedes Fensters für jede Bildschirmkombination. Trennen Sie einen Monitor, sammeln sich seine Fenster auf dem verbliebenen Bildschirm; schließen Sie ihn wieder an, kehren sie zurück, auch bei ausgeblendeten Apps.</translation>
    </message>
    <message>
        <source>Always centre</source>
        <translation>Immer zentrieren</translation>
    </message>
    <message>
        <source>Centre only when off screen</source>
        <translation>Nur zentrieren, wenn außerhalb</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Setup Guide…</source>
        <translation>Einrichtungsassistent öffnen …</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Diagnosedaten kopieren</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll zeigen</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Neu öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>GettingStartedCard</name>
    <message>
        <source>Hide getting started</source>
        <translation>„Erste Schritte“ ausblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation>Schritt überspringen</translation>
    </message>
</context>
<context>
    <name>HomeGrid</name>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Your apps and windows for one task, a click away</source>
        <translation>Apps und Fenster einer Aufgabe, per Klick</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Fensterband</translation>
    </message>
    <message>
        <source>Windows as columns that slide sideways</source>
        <translation>Fenster als Spalten, die seitwärts gleiten</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Auto-Kacheln</translation>
    </message>
    <message>
        <source>Every window tiled as it opens</source>
        <translation>Jedes Fenster wird beim Öffnen gekachelt</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>One window, everything else out of the way</source>
        <translation>Ein Fenster, alles andere aus dem Weg</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More about %1</source>
        <translation>Mehr über %1</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Tidewell isn&apos;t ready yet.</source>
        <translation>Tidewell ist noch nicht bereit.</translation>
    </message>
    <message>
        <source>Tidewell is paused.</source>
        <translation>Tidewell ist pausiert.</translation>
    </message>
    <message>
        <source> is archived. Restore it in Settings → Scenes.</source>
        <translation> ist archiviert. Unter Einstellungen → Szenen wiederherstellen.</translation>
    </message>
    <message>
        <source>That Scene was deleted.</source>
        <translation>Diese Szene wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>IntroMonitor</name>
    <message>
        <source>Windows on both screens</source>
        <translation>Fenster auf beiden Bildschirmen</translation>
    </message>
    <message>
        <source>Unplugged: all on the laptop</source>
        <translation>Getrennt: alles auf dem Laptop</translation>
    </message>
    <message>
        <source>Plugged back: every window where it was</source>
        <translation>Wieder angeschlossen: jedes Fenster an seinem Platz</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Its apps open</source>
        <translation>Ihre Apps öffnen sich</translation>
    </message>
    <message>
        <source>Anything not running starts by itself.</source>
        <translation>Was nicht läuft, startet von selbst.</translation>
    </message>
    <message>
        <source>Windows land where you left them</source>
        <translation>Fenster landen, wo Sie sie gelassen haben</translation>
    </message>
    <message>
        <source>Move one and the Scene remembers when you leave.</source>
        <translation>Bewegen Sie eines, und die Szene merkt es sich beim Verlassen.</translation>
    </message>
    <message>
        <source>The rest gets out of the way</source>
        <translation>Der Rest geht aus dem Weg</translation>
    </message>
    <message>
        <source>Other apps hide. They never quit, and nothing is lost.</source>
        <translation>Andere Apps werden ausgeblendet. Sie werden nie beendet, nichts geht verloren.</translation>
    </message>
</context>
<context>
    <name>IntroSwitching</name>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
</context>
<context>
    <name>IntroTrust</name>
    <message>
        <source>You go first</source>
        <translation>Sie haben den Vortritt</translation>
    </message>
    <message>
        <source>Tidewell leaves your windows alone until your first switch.</source>
        <translation>Tidewell lässt Ihre Fenster bis zum ersten Wechsel in Ruhe.</translation>
    </message>
    <message>
        <source>Undo any time</source>
        <translation>Jederzeit rückgängig</translation>
    </message>
    <message>
        <source>Press %1 and every window goes back to where it just was.</source>
        <translation>Drücken Sie %1, und jedes Fenster kehrt dorthin zurück, wo es gerade war.</translation>
    </message>
    <message>
        <source>One click and every window goes back to where it just was.</source>
        <translation>Ein Klick, und jedes Fenster kehrt dorthin zurück, wo es gerade war.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Bleibt auf diesem Rechner</translation>
    </message>
    <message>
        <source>No account and no tracking. Your windows are never recorded or sent anywhere.</source>
        <translation>Kein Konto und kein Tracking. Ihre Fenster werden nie aufgezeichnet oder irgendwohin gesendet.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Neu öffnen</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
</context>
<context>
    <name>LayoutCard</name>
    <message>
        <source>Apps you open later stay where they open instead of joining the tiles.</source>
        <translation>Später geöffnete Apps bleiben, wo sie sich öffnen, statt sich den Kacheln anzuschließen.</translation>
    </message>
    <message>
        <source>Edit Apps…</source>
        <translation>Apps bearbeiten …</translation>
    </message>
</context>
<context>
    <name>LiftCard</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Launch at login couldn&apos;t be changed: </source>
        <translation>„Beim Anmelden öffnen“ konnte nicht geändert werden: </translation>
    </message>
</context>
<context>
    <name>MakeItYoursStep</name>
    <message>
        <source>A few choices to start with. Change any of them later in Settings.</source>
        <translation>Ein paar Entscheidungen für den Anfang. Alles lässt sich später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Tastenkürzel beginnen mit</translation>
    </message>
    <message>
        <source>Changes your main shortcuts all at once.</source>
        <translation>Ändert Ihre wichtigsten Tastenkürzel auf einmal.</translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation>Aktives Fenster hervorheben</translation>
    </message>
    <message>
        <source>So you always know where you&apos;re typing.</source>
        <translation>Damit Sie immer wissen, wo Sie tippen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Tile windows as they open</source>
        <translation>Fenster beim Öffnen kacheln</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Haupt/Seite</translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation>Fenster pro Bildschirm</translation>
    </message>
    <message>
        <source>Past this, new windows stack.</source>
        <translation>Darüber hinaus werden neue Fenster gestapelt.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>MenuBarHint</name>
    <message>
        <source>Tidewell lives here</source>
        <translation>Hier wohnt Tidewell</translation>
    </message>
    <message>
        <source>Click it any time to switch Scenes.</source>
        <translation>Klicken Sie jederzeit darauf, um Szenen zu wechseln.</translation>
    </message>
</context>
<context>
    <name>NewSceneRow</name>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
</context>
<context>
    <name>NoShortcuts</name>
    <message>
        <source>this desk has no Shortcuts app</source>
        <translation>diese Arbeitsumgebung hat keine Kurzbefehle-App</translation>
    </message>
</context>
<context>
    <name>NowCard</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume Tidewell</source>
        <translation>Tidewell fortsetzen</translation>
    </message>
    <message>
        <source>Pause Tidewell</source>
        <translation>Tidewell pausieren</translation>
    </message>
</context>
<context>
    <name>OnboardingIntro</name>
    <message>
        <source>A Scene is a desk you can come back to.</source>
        <translation>Eine Szene ist eine Arbeitsfläche, zu der Sie zurückkehren können.</translation>
    </message>
    <message>
        <source>Your apps, where you put them, and nothing else in the way.</source>
        <translation>Ihre Apps, wo Sie sie hingesetzt haben, und nichts sonst im Weg.</translation>
    </message>
    <message>
        <source>Unplug your monitor. Plug it back.</source>
        <translation>Monitor trennen. Wieder anschließen.</translation>
    </message>
    <message>
        <source>One key. Your whole desk.</source>
        <translation>Eine Taste. Ihre ganze Arbeitsfläche.</translation>
    </message>
    <message>
        <source>Each kind of work gets its own desk. Press a key and your computer changes over.</source>
        <translation>Jede Art von Arbeit bekommt ihre eigene Arbeitsfläche. Eine Taste, und Ihr Rechner stellt um.</translation>
    </message>
    <message>
        <source>The desk moves your windows to the laptop and doesn&apos;t always put them back. Tidewell does.</source>
        <translation>Das System schiebt Ihre Fenster auf den Laptop und holt sie nicht immer zurück. Tidewell schon.</translation>
    </message>
    <message>
        <source>Nothing moves until you say so.</source>
        <translation>Nichts bewegt sich, bevor Sie es sagen.</translation>
    </message>
    <message>
        <source>You stay in charge of your desk from the first switch.</source>
        <translation>Sie behalten ab dem ersten Wechsel die Kontrolle über Ihre Arbeitsfläche.</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Einführung überspringen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Set Up Tidewell</source>
        <translation>Tidewell einrichten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3%4</source>
        <translation>Schritt %1 von %2: %3%4</translation>
    </message>
    <message>
        <source>, done</source>
        <translation>, erledigt</translation>
    </message>
    <message>
        <source>, current</source>
        <translation>, aktuell</translation>
    </message>
    <message>
        <source>See the Introduction</source>
        <translation>Einführung ansehen</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Einrichtung überspringen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Skip This Step</source>
        <translation>Schritt überspringen</translation>
    </message>
    <message>
        <source>Start Using Tidewell</source>
        <translation>Tidewell verwenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation>Klicken Sie auf eine, um sie zu sehen.</translation>
    </message>
    <message>
        <source>You won&apos;t need these today. Each one is here when you do.</source>
        <translation>Diese brauchen Sie heute nicht. Jede ist da, wenn Sie sie brauchen.</translation>
    </message>
    <message>
        <source>Tidewell starts now. You can come back to this from the tray icon or Settings.</source>
        <translation>Tidewell startet jetzt. Sie können über das Symbol im Infobereich oder die Einstellungen hierher zurückkehren.</translation>
    </message>
</context>
<context>
    <name>OpensWithCard</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation>Dateien oder Ordner hinzufügen</translation>
    </message>
    <message>
        <source>https://… or a copied Notes link</source>
        <translation>https://… oder ein kopierter Notizen-Link</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Pin Selected Message</source>
        <translation>Ausgewählte Nachricht anheften</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Fensterband</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Auto-Kacheln</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>PanelModel</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Stapeln</translation>
    </message>
    <message>
        <source>Full width</source>
        <translation>Volle Breite</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>The front window fills its screen. Again puts it back.</source>
        <translation>Das vordere Fenster füllt seinen Bildschirm. Ein zweites Mal setzt es zurück.</translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation>Freie Fläche</translation>
    </message>
    <message>
        <source>The same, over a plain backdrop, for sharing your screen.</source>
        <translation>Dasselbe vor schlichtem Hintergrund, zum Teilen des Bildschirms.</translation>
    </message>
    <message>
        <source>No peek</source>
        <translation>Sichtschutz</translation>
    </message>
    <message>
        <source>Every window but the one you point at goes dim.</source>
        <translation>Jedes Fenster außer dem unter dem Zeiger wird abgedunkelt.</translation>
    </message>
</context>
<context>
    <name>PauseCard</name>
    <message>
        <source>Tidewell is paused</source>
        <translation>Tidewell ist pausiert</translation>
    </message>
    <message>
        <source>Tidewell is running</source>
        <translation>Tidewell läuft</translation>
    </message>
    <message>
        <source>Shortcuts, the strip and monitor memory are off.</source>
        <translation>Tastenkürzel, Band und Bildschirmgedächtnis sind aus.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
</context>
<context>
    <name>PausedBadge</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes in a later version of Tidewell.</source>
        <translation>Diese Seite kommt in einer späteren Version von Tidewell.</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation>localhost-Port öffnen</translation>
    </message>
    <message>
        <source>local</source>
        <translation>lokal</translation>
    </message>
</context>
<context>
    <name>SceneEditorView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Aktuelle Arbeitsfläche erfassen</translation>
    </message>
    <message>
        <source>Replaces this Scene&apos;s apps and window positions for the displays connected now.</source>
        <translation>Ersetzt die Apps und Fensterpositionen dieser Szene für die jetzt angeschlossenen Bildschirme.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Opens with the Scene</source>
        <translation>Öffnet sich mit der Szene</translation>
    </message>
    <message>
        <source>When switching here</source>
        <translation>Beim Wechsel hierher</translation>
    </message>
    <message>
        <source>System while this Scene is on</source>
        <translation>System, solange diese Szene aktiv ist</translation>
    </message>
    <message>
        <source>Code project</source>
        <translation>Code-Projekt</translation>
    </message>
    <message>
        <source>Keep or share</source>
        <translation>Behalten oder teilen</translation>
    </message>
    <message>
        <source>Restore Scene</source>
        <translation>Szene wiederherstellen</translation>
    </message>
    <message>
        <source>Archive Scene</source>
        <translation>Szene archivieren</translation>
    </message>
    <message>
        <source>Export Scene…</source>
        <translation>Szene exportieren …</translation>
    </message>
    <message>
        <source>Delete Scene…</source>
        <translation>Szene löschen …</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Its apps stay open. This can&apos;t be undone.</source>
        <translation>Ihre Apps bleiben offen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SceneRow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>No Scenes yet</source>
        <translation>Noch keine Szenen</translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts their windows where you like them.</source>
        <translation>Eine Szene öffnet Ihre Apps und setzt ihre Fenster, wohin Sie möchten.</translation>
    </message>
    <message>
        <source>Make a Scene</source>
        <translation>Szene anlegen</translation>
    </message>
    <message>
        <source>Import Scene…</source>
        <translation>Szene importieren …</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Your desk is ready</source>
        <translation>Ihre Arbeitsumgebung ist bereit</translation>
    </message>
    <message>
        <source>%1 to change</source>
        <translation>%1 zu ändern</translation>
    </message>
    <message>
        <source>%1 of %2 settings are as Tidewell needs. These tick by themselves.</source>
        <translation>%1 von %2 Einstellungen passen für Tidewell. Sie werden von selbst abgehakt.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Needs a change</source>
        <translation>Muss geändert werden</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Activate, then press the new keys</source>
        <translation>Aktivieren, dann die neuen Tasten drücken</translation>
    </message>
</context>
<context>
    <name>ShortcutSheetView</name>
    <message>
        <source>Tidewell shortcuts</source>
        <translation>Tidewell-Tastenkürzel</translation>
    </message>
    <message>
        <source>Change any of them in Settings → Shortcuts. Press Esc to close.</source>
        <translation>Jedes davon lässt sich unter Einstellungen → Tastenkürzel ändern. Esc schließt.</translation>
    </message>
</context>
<context>
    <name>ShortcutsPage</name>
    <message>
        <source>Shortcuts start once Tidewell is running on this desk.</source>
        <translation>Tastenkürzel gelten, sobald Tidewell auf dieser Arbeitsfläche läuft.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Tastenkürzel beginnen mit</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the new keys. Backspace turns it off, Esc keeps it as it was. A shortcut already used here moves to the new action. If one does nothing, or another app reacts too, that app uses the same keys: pick others or change the prefix.</source>
        <translation>Klicken Sie auf ein Tastenkürzel und drücken Sie die neuen Tasten. Rücktaste schaltet es aus, Esc lässt es, wie es war. Ein hier schon belegtes Kürzel wandert zur neuen Aktion. Tut eines nichts oder reagiert auch eine andere App, nutzt diese App dieselben Tasten: Wählen Sie andere oder ändern Sie den Anfang.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Standard-Tastenkürzel wiederherstellen</translation>
    </message>
    <message>
        <source>Use Vim Keys</source>
        <translation>Vim-Tasten verwenden</translation>
    </message>
    <message>
        <source>Import from Rectangle…</source>
        <translation>Aus Rectangle importieren …</translation>
    </message>
    <message>
        <source>Vim keys: Ctrl+Alt+H and Ctrl+Alt+L move along the strip, Ctrl+Alt+J stacks, Ctrl+Alt+K changes the width, Ctrl+Alt+U undoes. Add Super to H or L to move a window between displays.</source>
        <translation>Vim-Tasten: Strg+Alt+H und Strg+Alt+L bewegen sich im Band, Strg+Alt+J stapelt, Strg+Alt+K ändert die Breite, Strg+Alt+U macht rückgängig. Mit Super zu H oder L wandert ein Fenster zwischen Bildschirmen.</translation>
    </message>
    <message>
        <source>Tidewell gets the key only once the other lets it go; until then it shows as taken.</source>
        <translation>Tidewell bekommt die Taste erst, wenn die andere App sie freigibt; bis dahin gilt sie als belegt.</translation>
    </message>
    <message>
        <source>Use Anyway</source>
        <translation>Trotzdem verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
</context>
<context>
    <name>SidebarRow</name>
    <message>
        <source>%1, %2 to change</source>
        <translation>%1, %2 zu ändern</translation>
    </message>
    <message>
        <source>%1 desk settings to change</source>
        <translation>%1 Einstellungen der Arbeitsumgebung zu ändern</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts every window back where it belongs, with one key.</source>
        <translation>Eine Szene öffnet Ihre Apps und setzt jedes Fenster mit einer Taste an seinen Platz.</translation>
    </message>
    <message>
        <source>Save this desk</source>
        <translation>Arbeitsfläche speichern</translation>
    </message>
    <message>
        <source>Open and place the windows you want, and they&apos;ll show here, ready to capture.</source>
        <translation>Öffnen und platzieren Sie die gewünschten Fenster; sie erscheinen hier, bereit zum Erfassen.</translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation>Arbeitsfläche erfassen</translation>
    </message>
    <message>
        <source>Or start from</source>
        <translation>Oder beginnen mit</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
</context>
<context>
    <name>StripPage</name>
    <message>
        <source>Scrolling strip</source>
        <translation>Fensterband</translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Undo puts them back.</source>
        <translation>Fenster reihen sich als Spalten auf, die über den Bildschirm hinausreichen. „Rückgängig“ stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The desktop may move between workspaces with one of these; pick the other.</source>
        <translation>Die Arbeitsumgebung wechselt vielleicht mit einer davon Arbeitsflächen; wählen Sie die andere.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation>Drei Finger</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Vier Finger</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Set the strip&apos;s keys in Settings → Shortcuts.</source>
        <translation>Die Tasten des Bands legen Sie unter Einstellungen → Tastenkürzel fest.</translation>
    </message>
    <message>
        <source>Swipe on the touchpad</source>
        <translation>Auf dem Touchpad wischen</translation>
    </message>
</context>
<context>
    <name>SwitchingCard</name>
    <message>
        <source>Finish the invoice</source>
        <translation>Rechnung fertig machen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove switch at %1</source>
        <translation>Wechsel um %1 entfernen</translation>
    </message>
    <message>
        <source>Add a Time</source>
        <translation>Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Wait for a pause</source>
        <translation>Auf eine Pause warten</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Vorher fragen</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation>Name der Wiedergabeliste</translation>
    </message>
</context>
<context>
    <name>SystemCard</name>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Start from %1</source>
        <translation>Mit %1 beginnen</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Leer beginnen</translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Runs on this computer</source>
        <translation>Läuft auf diesem Rechner</translation>
    </message>
    <message>
        <source>No account and no cloud.</source>
        <translation>Kein Konto und keine Cloud.</translation>
    </message>
    <message>
        <source>Doesn&apos;t record what&apos;s on screen</source>
        <translation>Zeichnet den Bildschirm nicht auf</translation>
    </message>
    <message>
        <source>It moves windows without reading what&apos;s in them. Browser tabs are read only when you capture a Scene, and the support log has no window titles.</source>
        <translation>Tidewell bewegt Fenster, ohne ihren Inhalt zu lesen. Browser-Tabs werden nur beim Erfassen einer Szene gelesen, und das Support-Protokoll enthält keine Fenstertitel.</translation>
    </message>
    <message>
        <source>No tracking</source>
        <translation>Kein Tracking</translation>
    </message>
    <message>
        <source>The update check is the only thing Tidewell sends, and nothing else leaves this computer unless you email support.</source>
        <translation>Die Update-Prüfung ist das Einzige, was Tidewell sendet; sonst verlässt nichts diesen Rechner, außer Sie schreiben dem Support.</translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer unless you email support.</source>
        <translation>Tidewell sendet nichts, und nichts verlässt diesen Rechner, außer Sie schreiben dem Support.</translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer.</source>
        <translation>Tidewell sendet nichts, und nichts verlässt diesen Rechner.</translation>
    </message>
    <message>
        <source>Check for updates every day</source>
        <translation>Täglich nach Updates suchen</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Copy Diagnostics in General, then paste it into the email.</source>
        <translation>Kopieren Sie unter „Allgemein“ die Diagnosedaten und fügen Sie sie in die E-Mail ein.</translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation>Funktion vorschlagen</translation>
    </message>
    <message>
        <source>Count activity</source>
        <translation>Aktivität zählen</translation>
    </message>
    <message>
        <source>Numbers only, kept on this computer. Never app names or window titles.</source>
        <translation>Nur Zahlen, auf diesem Rechner. Nie App-Namen oder Fenstertitel.</translation>
    </message>
    <message>
        <source>Reset activity</source>
        <translation>Aktivität zurücksetzen</translation>
    </message>
    <message>
        <source>Start every count again from zero.</source>
        <translation>Alle Zähler wieder bei null beginnen.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Noch keine</translation>
    </message>
    <message>
        <source>Set one for the front app from the menu: Rule for….</source>
        <translation>Legen Sie im Menü eine für die vordere App fest: Regel für ….</translation>
    </message>
    <message>
        <source>Switch Scene when focusing an app from another Scene</source>
        <translation>Szene wechseln, wenn eine App einer anderen Szene den Fokus bekommt</translation>
    </message>
    <message>
        <source>Alt+Tab to an app that only another Scene has, and Tidewell switches to that Scene. The file manager never switches.</source>
        <translation>Wechseln Sie mit Alt+Tab zu einer App, die nur eine andere Szene hat, wechselt Tidewell zu dieser Szene. Die Dateiverwaltung wechselt nie.</translation>
    </message>
    <message>
        <source>Esc shows the screen again. A soft sound plays when the Scene is ready.</source>
        <translation>Esc zeigt den Bildschirm wieder. Ein leiser Ton erklingt, wenn die Szene bereit ist.</translation>
    </message>
    <message>
        <source>Strip animation</source>
        <translation>Band-Animation</translation>
    </message>
    <message>
        <source>The desk may use one of these for its own gestures, such as changing workspaces; pick the other.</source>
        <translation>Die Arbeitsumgebung nutzt vielleicht eine davon für eigene Gesten, etwa zum Wechseln der Arbeitsfläche; wählen Sie die andere.</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Auto-Kacheln</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation>Fenster pro Bildschirm</translation>
    </message>
    <message>
        <source>Hover bar</source>
        <translation>Schwebeleiste</translation>
    </message>
    <message>
        <source>Rest the pointer on the top middle of the active window for its stack and quick actions.</source>
        <translation>Zeiger oben mittig auf dem aktiven Fenster ruhen lassen für seinen Stapel und Schnellaktionen.</translation>
    </message>
    <message>
        <source>Snap to Screen Edges</source>
        <translation>An Bildschirmrändern einrasten</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Main + side, Main on top and Centre focus. Drag its shared edge to change it, or give it keys in Shortcuts → Windows.</source>
        <translation>Haupt/Seite, Haupt oben und Mittelfokus. Ziehen Sie die gemeinsame Kante, um es zu ändern, oder geben Sie ihm Tasten unter Tastenkürzel → Fenster.</translation>
    </message>
    <message>
        <source>When a screen is full</source>
        <translation>Wenn ein Bildschirm voll ist</translation>
    </message>
    <message>
        <source>The hover bar shows a tile&apos;s stack; Shortcuts → Windows has a key for the next stacked window.</source>
        <translation>Die Schwebeleiste zeigt den Stapel einer Kachel; unter Tastenkürzel → Fenster gibt es eine Taste für das nächste gestapelte Fenster.</translation>
    </message>
    <message>
        <source>Swap tiles only with Super held</source>
        <translation>Kacheln nur mit gehaltener Super-Taste tauschen</translation>
    </message>
    <message>
        <source>A plain drag then puts the window back, so nothing moves by accident.</source>
        <translation>Einfaches Ziehen setzt das Fenster dann zurück, damit sich nichts versehentlich bewegt.</translation>
    </message>
    <message>
        <source>Learnt window sizes</source>
        <translation>Gelernte Fenstergrößen</translation>
    </message>
    <message>
        <source>An app that won&apos;t fit its tile floats, and Tidewell remembers its size. Forget them if an app now fits.</source>
        <translation>Eine App, die nicht in ihre Kachel passt, schwebt, und Tidewell merkt sich ihre Größe. Vergessen Sie sie, wenn eine App jetzt passt.</translation>
    </message>
    <message>
        <source>Keep free on every screen</source>
        <translation>Auf jedem Bildschirm frei halten</translation>
    </message>
    <message>
        <source>For another dock or bar such as SketchyBar. Each display can have its own in the Displays menu.</source>
        <translation>Für ein weiteres Dock oder eine Leiste wie SketchyBar. Jeder Bildschirm kann im Menü „Bildschirme“ eigene Werte haben.</translation>
    </message>
    <message>
        <source>Focus mode and Clean Space</source>
        <translation>Fokusmodus und Freie Fläche</translation>
    </message>
    <message>
        <source>Focus mode fills the screen with one window; Clean Space does that on a plain background for screen sharing. Both are on the panel&apos;s Focus page; doing it again puts everything back.</source>
        <translation>Der Fokusmodus füllt den Bildschirm mit einem Fenster; Freie Fläche tut das vor schlichtem Hintergrund zum Teilen des Bildschirms. Beide finden Sie im Menü auf der Seite „Fokus“; ein zweites Mal stellt alles zurück.</translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation>Sichtschutz-Abdunklung</translation>
    </message>
    <message>
        <source>No peek dims every window but the one you point at, or the front one.</source>
        <translation>Sichtschutz dunkelt jedes Fenster ab außer dem unter dem Zeiger oder dem vorderen.</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Focus follows mouse</source>
        <translation>Fokus folgt der Maus</translation>
    </message>
    <message>
        <source>Resting the pointer on a window brings it forward.</source>
        <translation>Ruht der Zeiger auf einem Fenster, kommt es nach vorn.</translation>
    </message>
    <message>
        <source>Mouse follows focus</source>
        <translation>Maus folgt dem Fokus</translation>
    </message>
    <message>
        <source>A window that takes focus brings the pointer to it.</source>
        <translation>Ein Fenster, das den Fokus erhält, holt den Zeiger zu sich.</translation>
    </message>
    <message>
        <source>Show advanced features</source>
        <translation>Erweiterte Funktionen zeigen</translation>
    </message>
    <message>
        <source>Turns on the Advanced page and the extra menus, where these are set up.</source>
        <translation>Schaltet die Seite „Erweitert“ und die zusätzlichen Menüs ein, in denen diese eingerichtet werden.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Put windows back when a monitor connects</source>
        <translation>Fenster zurücksetzen, wenn ein Monitor angeschlossen wird</translation>
    </message>
    <message>
        <source>Every window goes back where it was on that set of displays, also after sleep.</source>
        <translation>Jedes Fenster kehrt an seinen Platz in dieser Bildschirmkombination zurück, auch nach dem Ruhezustand.</translation>
    </message>
    <message>
        <source>Show the sorn when switching</source>
        <translation>Sorn-Animation beim Wechseln zeigen</translation>
    </message>
    <message>
        <source>Switching again within 30 seconds plays a shorter one.</source>
        <translation>Ein erneuter Wechsel innerhalb von 30 Sekunden spielt eine kürzere.</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>In der Fensterliste zeigen</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Fensterband</translation>
    </message>
    <message>
        <source>Auto-tile, screen modes, schedules, Scene extras and more shortcuts, in an Advanced tab and the menu. Everything there starts off.</source>
        <translation>Auto-Kacheln, Bildschirmmodi, Zeitpläne, Szenen-Extras und weitere Tastenkürzel, in einem Reiter „Erweitert“ und im Menü. Alles dort ist zunächst aus.</translation>
    </message>
    <message>
        <source>Setup guide</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Support log</source>
        <translation>Support-Protokoll</translation>
    </message>
    <message>
        <source>The log holds switches, display changes and problems, with no window titles. Paste it into a support email.</source>
        <translation>Das Protokoll enthält Wechsel, Bildschirmänderungen und Probleme, ohne Fenstertitel. Fügen Sie es in eine E-Mail an den Support ein.</translation>
    </message>
    <message>
        <source>Only tile this Scene&apos;s apps</source>
        <translation>Nur die Apps dieser Szene kacheln</translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation>Bei Anschluss hierher wechseln</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation>E-Mail-Nachricht</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Browser-Tabs</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Undo Layout puts a picture back, but not a moving wallpaper.</source>
        <translation>„Anordnung rückgängig“ stellt ein Bild wieder her, aber kein bewegtes Hintergrundbild.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation>localhost-Port öffnen</translation>
    </message>
    <message>
        <source>Start the dev server with Runnelo</source>
        <translation>Entwicklungsserver mit Runnelo starten</translation>
    </message>
    <message>
        <source>Runnelo starts the stack you saved for this folder.</source>
        <translation>Runnelo startet den für diesen Ordner gespeicherten Stack.</translation>
    </message>
    <message>
        <source>Envarro .env profile</source>
        <translation>Envarro-.env-Profil</translation>
    </message>
    <message>
        <source>Envarro asks for your password or fingerprint before a protected profile.</source>
        <translation>Envarro fragt vor einem geschützten Profil nach Passwort oder Fingerabdruck.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>An archived Scene keeps its layout but leaves the menu, the switcher, its number shortcut and every trigger.</source>
        <translation>Eine archivierte Szene behält ihre Anordnung, verschwindet aber aus dem Menü, dem Szenenwechsler, ihrem Ziffern-Tastenkürzel und jedem Auslöser.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Saves this Scene as a file you can import on another computer.</source>
        <translation>Speichert diese Szene als Datei, die Sie auf einem anderen Rechner importieren können.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Tastenkürzel beginnen mit</translation>
    </message>
    <message>
        <source>Moves every shortcut with these keys at once. The hold switcher&apos;s key stays.</source>
        <translation>Ändert jedes Tastenkürzel mit diesen Tasten auf einmal. Die Taste des Halte-Wechslers bleibt.</translation>
    </message>
    <message>
        <source>See them all</source>
        <translation>Alle ansehen</translation>
    </message>
    <message>
        <source>Strip column widths (%)</source>
        <translation>Spaltenbreiten im Band (%)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Tageszeit</translation>
    </message>
    <message>
        <source>At those times</source>
        <translation>Zu diesen Zeiten</translation>
    </message>
    <message>
        <source>Play a playlist in the media player</source>
        <translation>Eine Wiedergabeliste im Medienspieler abspielen</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>Tonausgabe</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Desktop-Symbole ausblenden</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was es tut</translation>
    </message>
    <message>
        <source>When to use it</source>
        <translation>Wann es hilft</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>So geht es</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Same as the desk</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>%1 · Windows in place: %2</source>
        <translation>%1 · Fenster an ihrem Platz: %2</translation>
    </message>
    <message>
        <source>switching apps</source>
        <translation>das Wechseln zwischen Apps</translation>
    </message>
    <message>
        <source>switching an app&apos;s windows</source>
        <translation>das Wechseln zwischen Fenstern einer App</translation>
    </message>
    <message>
        <source>moving between the desk&apos;s panels</source>
        <translation>das Wechseln zwischen Leisten der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>das Ausführen eines Befehls</translation>
    </message>
    <message>
        <source>the window menu</source>
        <translation>das Fenstermenü</translation>
    </message>
    <message>
        <source>showing the apps</source>
        <translation>das Anzeigen der Apps</translation>
    </message>
    <message>
        <source>switching input sources</source>
        <translation>das Wechseln der Eingabequelle</translation>
    </message>
    <message>
        <source>the notification list</source>
        <translation>die Benachrichtigungsliste</translation>
    </message>
    <message>
        <source>hiding a window</source>
        <translation>das Ausblenden eines Fensters</translation>
    </message>
    <message>
        <source>tiling a window</source>
        <translation>das Kacheln eines Fensters</translation>
    </message>
    <message>
        <source>moving a workspace left</source>
        <translation>das Verschieben einer Arbeitsfläche nach links</translation>
    </message>
    <message>
        <source>moving a workspace right</source>
        <translation>das Verschieben einer Arbeitsfläche nach rechts</translation>
    </message>
    <message>
        <source>switching windows</source>
        <translation>das Wechseln zwischen Fenstern</translation>
    </message>
    <message>
        <source>switching activities</source>
        <translation>das Wechseln zwischen Aktivitäten</translation>
    </message>
    <message>
        <source>KRunner</source>
        <translation>KRunner</translation>
    </message>
    <message>
        <source>showing the desktop</source>
        <translation>das Anzeigen der Arbeitsfläche</translation>
    </message>
    <message>
        <source>moving to a desktop</source>
        <translation>das Wechseln zu einer Arbeitsfläche</translation>
    </message>
    <message>
        <source>closing an app by force</source>
        <translation>das erzwungene Beenden einer App</translation>
    </message>
    <message>
        <source>finding an app</source>
        <translation>die App-Suche</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>das Öffnen eines Terminals</translation>
    </message>
    <message>
        <source>moving between workspaces</source>
        <translation>das Wechseln zwischen Arbeitsflächen</translation>
    </message>
    <message>
        <source>moving to a workspace</source>
        <translation>das Wechseln zu einer Arbeitsfläche</translation>
    </message>
    <message>
        <source>moving between desktops</source>
        <translation>das Wechseln zwischen Arbeitsflächen</translation>
    </message>
    <message>
        <source>sending a window to another desktop</source>
        <translation>das Senden eines Fensters auf eine andere Arbeitsfläche</translation>
    </message>
    <message>
        <source>sending a window to the back</source>
        <translation>das Senden eines Fensters nach hinten</translation>
    </message>
    <message>
        <source>the file manager</source>
        <translation>die Dateiverwaltung</translation>
    </message>
    <message>
        <source>the launcher</source>
        <translation>den Starter</translation>
    </message>
    <message>
        <source>moving a window to a workspace</source>
        <translation>das Verschieben eines Fensters auf eine Arbeitsfläche</translation>
    </message>
    <message>
        <source>moving the focus</source>
        <translation>das Verschieben des Fokus</translation>
    </message>
    <message>
        <source>moving a window</source>
        <translation>das Verschieben eines Fensters</translation>
    </message>
    <message>
        <source>splitting</source>
        <translation>das Teilen</translation>
    </message>
    <message>
        <source>changing the layout</source>
        <translation>das Ändern der Anordnung</translation>
    </message>
    <message>
        <source>resizing</source>
        <translation>das Ändern der Größe</translation>
    </message>
    <message>
        <source>floating windows</source>
        <translation>schwebende Fenster</translation>
    </message>
    <message>
        <source>locking the screen</source>
        <translation>das Sperren des Bildschirms</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>den Vollbildmodus</translation>
    </message>
    <message>
        <source>closing a window</source>
        <translation>das Schließen eines Fensters</translation>
    </message>
    <message>
        <source>Scene switcher (hold, tap for last Scene)</source>
        <translation>Szenenwechsler (halten, tippen für letzte Szene)</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Anordnung rückgängig</translation>
    </message>
    <message>
        <source>Move window to next display</source>
        <translation>Fenster auf nächsten Bildschirm</translation>
    </message>
    <message>
        <source>Move window to previous display</source>
        <translation>Fenster auf vorherigen Bildschirm</translation>
    </message>
    <message>
        <source>Strip: focus column left</source>
        <translation>Band: Spalte links fokussieren</translation>
    </message>
    <message>
        <source>Strip: focus column right</source>
        <translation>Band: Spalte rechts fokussieren</translation>
    </message>
    <message>
        <source>Strip: next column width</source>
        <translation>Band: nächste Spaltenbreite</translation>
    </message>
    <message>
        <source>Strip: stack or unstack window</source>
        <translation>Band: Fenster stapeln oder lösen</translation>
    </message>
    <message>
        <source>Switch window in this Scene (hold)</source>
        <translation>Fenster in dieser Szene wechseln (halten)</translation>
    </message>
    <message>
        <source>Stash window at the screen edge</source>
        <translation>Fenster am Bildschirmrand parken</translation>
    </message>
    <message>
        <source>Focus mode (again puts everything back)</source>
        <translation>Fokusmodus (erneut: alles zurück)</translation>
    </message>
    <message>
        <source>Clean Space for screen sharing</source>
        <translation>Freie Fläche zum Teilen des Bildschirms</translation>
    </message>
    <message>
        <source>Bring the next stacked window forward</source>
        <translation>Nächstes gestapeltes Fenster nach vorn holen</translation>
    </message>
    <message>
        <source>Main window bigger</source>
        <translation>Hauptfenster größer</translation>
    </message>
    <message>
        <source>Main window smaller</source>
        <translation>Hauptfenster kleiner</translation>
    </message>
    <message>
        <source>Main window back to its size</source>
        <translation>Hauptfenster auf seine Größe zurück</translation>
    </message>
    <message>
        <source>Turn Tidewell on or off</source>
        <translation>Tidewell ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Strip: full width (again goes back)</source>
        <translation>Band: volle Breite (erneut: zurück)</translation>
    </message>
    <message>
        <source>Strip: centre this column</source>
        <translation>Band: diese Spalte zentrieren</translation>
    </message>
    <message>
        <source>Strip: column wider</source>
        <translation>Band: Spalte breiter</translation>
    </message>
    <message>
        <source>Strip: column narrower</source>
        <translation>Band: Spalte schmaler</translation>
    </message>
    <message>
        <source>Strip: stack into the right column</source>
        <translation>Band: in die rechte Spalte stapeln</translation>
    </message>
    <message>
        <source>Strip: pop window out to the left</source>
        <translation>Band: Fenster nach links herauslösen</translation>
    </message>
    <message>
        <source>Strip: pop window out to the right</source>
        <translation>Band: Fenster nach rechts herauslösen</translation>
    </message>
    <message>
        <source>Strip: move window up the stack</source>
        <translation>Band: Fenster im Stapel nach oben</translation>
    </message>
    <message>
        <source>Strip: move window down the stack</source>
        <translation>Band: Fenster im Stapel nach unten</translation>
    </message>
    <message>
        <source>Strip: window taller in its stack</source>
        <translation>Band: Fenster im Stapel höher</translation>
    </message>
    <message>
        <source>Strip: window shorter in its stack</source>
        <translation>Band: Fenster im Stapel niedriger</translation>
    </message>
    <message>
        <source>Strip: equal heights in the stack</source>
        <translation>Band: gleiche Höhen im Stapel</translation>
    </message>
    <message>
        <source>Strip: move column left</source>
        <translation>Band: Spalte nach links</translation>
    </message>
    <message>
        <source>Strip: move column right</source>
        <translation>Band: Spalte nach rechts</translation>
    </message>
    <message>
        <source>Strip: first window</source>
        <translation>Band: erstes Fenster</translation>
    </message>
    <message>
        <source>Strip: last window</source>
        <translation>Band: letztes Fenster</translation>
    </message>
    <message>
        <source>Show every shortcut</source>
        <translation>Alle Tastenkürzel zeigen</translation>
    </message>
    <message>
        <source>Leave the Scene (windows stay where they are)</source>
        <translation>Szene verlassen (Fenster bleiben, wo sie sind)</translation>
    </message>
    <message>
        <source>sets of displays past %1</source>
        <translation>Bildschirmkombinationen über %1 hinaus</translation>
    </message>
    <message>
        <source>window places past %1 for one set of displays</source>
        <translation>Fensterplätze über %1 hinaus für eine Bildschirmkombination</translation>
    </message>
    <message>
        <source>files past %1</source>
        <translation>Dateien über %1 hinaus</translation>
    </message>
    <message>
        <source>browsers past %1</source>
        <translation>Browser über %1 hinaus</translation>
    </message>
    <message>
        <source>tabs past %1 for one browser</source>
        <translation>Tabs über %1 hinaus für einen Browser</translation>
    </message>
    <message>
        <source>the note past %1 characters</source>
        <translation>die Notiz über %1 Zeichen hinaus</translation>
    </message>
    <message>
        <source>links past %1</source>
        <translation>Links über %1 hinaus</translation>
    </message>
    <message>
        <source>Saved positions</source>
        <translation>Gespeicherte Positionen</translation>
    </message>
    <message>
        <source>%1 app</source>
        <translation>%1 App</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <translation>%1 Apps</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>schläft</translation>
    </message>
    <message>
        <source>Reopen Tidewell in %1?</source>
        <translation>Tidewell auf %1 neu öffnen?</translation>
    </message>
    <message>
        <source>Reopen Tidewell in the desk&apos;s language?</source>
        <translation>Tidewell in der Sprache des Systems neu öffnen?</translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t reopen. The language applies the next time it starts.</source>
        <translation>Tidewell konnte nicht neu öffnen. Die Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Scene restored</source>
        <translation>Szene wiederhergestellt</translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation>Fensteranordnung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Scene arrival</source>
        <translation>Ankunft in der Szene</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Switch to %1?</source>
        <translation>Zu %1 wechseln?</translation>
    </message>
    <message>
        <source>It&apos;s time for this Scene.</source>
        <translation>Es ist Zeit für diese Szene.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>How auto-tile lays windows out.</source>
        <translation>Wie Auto-Kacheln die Fenster anordnet.</translation>
    </message>
    <message>
        <source>Which apps tile, and which are left alone.</source>
        <translation>Welche Apps gekachelt und welche in Ruhe gelassen werden.</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>How the scrolling strip moves.</source>
        <translation>Wie sich das Fensterband bewegt.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Screen modes, borders and the mouse.</source>
        <translation>Bildschirmmodi, Rahmen und die Maus.</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>What happens around a Scene switch.</source>
        <translation>Was rund um einen Szenenwechsel geschieht.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Haupt/Seite</translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation>Haupt oben</translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation>Drei Spalten</translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation>Vier Spalten</translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation>Mittelfokus</translation>
    </message>
    <message>
        <source>What it can do</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Desk Setup</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>A window manager that follows EWMH runs</source>
        <translation>Eine Fensterverwaltung nach EWMH läuft</translation>
    </message>
    <message>
        <source>Start openbox, xfwm4, KWin, Mutter or another EWMH window manager; without one Tidewell can&apos;t move any window.</source>
        <translation>Starten Sie openbox, xfwm4, KWin, Mutter oder eine andere EWMH-Fensterverwaltung; ohne eine kann Tidewell kein Fenster bewegen.</translation>
    </message>
    <message>
        <source>A compositing manager runs</source>
        <translation>Ein Compositor läuft</translation>
    </message>
    <message>
        <source>Start picom or xcompmgr, or turn on your desktop&apos;s compositing; No peek and the border glow need one.</source>
        <translation>Starten Sie picom oder xcompmgr oder schalten Sie das Compositing Ihrer Arbeitsumgebung ein; Sichtschutz und das Leuchten des Rahmens brauchen einen.</translation>
    </message>
    <message>
        <source>A tray holds Tidewell&apos;s icon</source>
        <translation>Ein Systemabschnitt zeigt Tidewells Symbol</translation>
    </message>
    <message>
        <source>Add a system tray or status area to your panel, or Tidewell&apos;s icon has nowhere to show.</source>
        <translation>Fügen Sie Ihrer Leiste einen Systemabschnitt oder ein Benachrichtigungsfeld hinzu, sonst kann Tidewells Symbol nirgends erscheinen.</translation>
    </message>
    <message>
        <source>Desktop edge tiling is off</source>
        <translation>Kacheln an Bildschirmrändern ist aus</translation>
    </message>
    <message>
        <source>Turn off tiling of windows dragged to a screen edge in your window manager&apos;s settings; it moves windows itself.</source>
        <translation>Schalten Sie in den Einstellungen Ihrer Fensterverwaltung das Kacheln an den Bildschirmrand gezogener Fenster aus; sie bewegt sonst selbst Fenster.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t quit.</source>
        <translation>%1 wurde nicht beendet.</translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation>Szenen wechseln</translation>
    </message>
    <message>
        <source>One key opens a Scene&apos;s apps, puts their windows back and hides the rest. Leave it and the windows stay where they are.</source>
        <translation>Eine Taste öffnet die Apps einer Szene, setzt ihre Fenster zurück und blendet den Rest aus. Verlassen Sie sie, bleiben die Fenster, wo sie sind.</translation>
    </message>
    <message>
        <source>When you move between kinds of work, like coding, writing and calls, and want the right apps and windows for each.</source>
        <translation>Wenn Sie zwischen Arten von Arbeit wechseln, etwa Programmieren, Schreiben und Anrufen, und für jede die richtigen Apps und Fenster wollen.</translation>
    </message>
    <message>
        <source>Apps a Scene doesn&apos;t use are hidden, not quit.</source>
        <translation>Apps, die eine Szene nicht nutzt, werden ausgeblendet, nicht beendet.</translation>
    </message>
    <message>
        <source>A Scene can also open its browser tabs, files and a note. Set them in Settings → Scenes.</source>
        <translation>Eine Szene kann auch Browser-Tabs, Dateien und eine Notiz öffnen. Legen Sie sie unter Einstellungen → Szenen fest.</translation>
    </message>
    <message>
        <source>Hold to pick a Scene</source>
        <translation>Szene per Halten wählen</translation>
    </message>
    <message>
        <source>Hold the keys to see every Scene, tap to move along, let go to switch. A quick tap goes back to the last one.</source>
        <translation>Tasten halten, um alle Szenen zu sehen, tippen zum Weiterblättern, loslassen zum Wechseln. Kurzes Tippen springt zur letzten zurück.</translation>
    </message>
    <message>
        <source>When you have more Scenes than keys you remember, or go back and forth between two.</source>
        <translation>Wenn Sie mehr Szenen haben, als Sie Tasten im Kopf behalten, oder zwischen zweien hin und her wechseln.</translation>
    </message>
    <message>
        <source>Scenes come in their Settings → Scenes order. Drag them there to change it.</source>
        <translation>Die Szenen erscheinen in ihrer Reihenfolge unter Einstellungen → Szenen. Ziehen Sie sie dort, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Every window goes back to where it just was, up to ten steps.</source>
        <translation>Jedes Fenster kehrt dorthin zurück, wo es gerade war, bis zu zehn Schritte.</translation>
    </message>
    <message>
        <source>When a switch or a layout put windows somewhere you didn&apos;t want them.</source>
        <translation>Wenn ein Wechsel oder eine Anordnung Fenster dorthin gesetzt hat, wo Sie sie nicht wollten.</translation>
    </message>
    <message>
        <source>Press it again to go back one more step.</source>
        <translation>Erneut drücken geht einen weiteren Schritt zurück.</translation>
    </message>
    <message>
        <source>Monitor memory</source>
        <translation>Bildschirmgedächtnis</translation>
    </message>
    <message>
        <source>Unplug a monitor and plug it back: every window returns to where it was.</source>
        <translation>Monitor trennen und wieder anschließen: Jedes Fenster kehrt an seinen Platz zurück.</translation>
    </message>
    <message>
        <source>Nothing to press. Turn it off in Settings → General.</source>
        <translation>Nichts zu drücken. Ausschalten unter Einstellungen → Allgemein.</translation>
    </message>
    <message>
        <source>Each set of displays is remembered on its own, so home and office keep their own layouts.</source>
        <translation>Jede Bildschirmkombination wird für sich gemerkt, so behalten Zuhause und Büro ihre eigenen Anordnungen.</translation>
    </message>
    <message>
        <source>Hidden and minimised windows, and windows on other desktops, are left as they are.</source>
        <translation>Ausgeblendete und minimierte Fenster sowie Fenster auf anderen Arbeitsflächen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Move along them and nothing shrinks.</source>
        <translation>Fenster reihen sich als Spalten auf, die über den Bildschirm hinausreichen. Bewegen Sie sich daran entlang, und nichts schrumpft.</translation>
    </message>
    <message>
        <source>When many windows are open on one screen and you want each one full height and easy to read.</source>
        <translation>Wenn viele Fenster auf einem Bildschirm offen sind und jedes in voller Höhe und gut lesbar sein soll.</translation>
    </message>
    <message>
        <source>Each column keeps its own width. The width key steps through the widths set in Settings → Advanced → Strip.</source>
        <translation>Jede Spalte behält ihre eigene Breite. Die Breitentaste geht die Breiten aus Einstellungen → Erweitert → Band durch.</translation>
    </message>
    <message>
        <source>Columns off the screen wait at its edge, so you can see what&apos;s next.</source>
        <translation>Spalten außerhalb des Bildschirms warten an seinem Rand, so sehen Sie, was als Nächstes kommt.</translation>
    </message>
    <message>
        <source>Every shortcut</source>
        <translation>Alle Tastenkürzel</translation>
    </message>
    <message>
        <source>See all your shortcuts over any app, with the keys you&apos;ve set.</source>
        <translation>Alle Ihre Tastenkürzel über jeder App sehen, mit den Tasten, die Sie festgelegt haben.</translation>
    </message>
    <message>
        <source>Settings → Shortcuts lists them too.</source>
        <translation>Einstellungen → Tastenkürzel listet sie ebenfalls.</translation>
    </message>
    <message>
        <source>When you forget a key, or want to see what you can do from where you are.</source>
        <translation>Wenn Sie eine Taste vergessen haben oder sehen wollen, was Sie von hier aus tun können.</translation>
    </message>
    <message>
        <source>It shows the keys you&apos;ve set, including any you changed.</source>
        <translation>Es zeigt die festgelegten Tasten, auch die, die Sie geändert haben.</translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.</source>
        <translation>Fenster ordnen sich beim Öffnen und Schließen selbst an, als Raster, Spalten, Zeilen oder Haupt/Seite.</translation>
    </message>
    <message>
        <source>When you want windows tidy without dragging them, with many of them on screen at once.</source>
        <translation>Wenn Sie ordentliche Fenster wollen, ohne sie zu ziehen, und viele davon gleichzeitig offen sind.</translation>
    </message>
    <message>
        <source>When you plug this computer into a monitor or dock, or a monitor sleeps and wakes.</source>
        <translation>Wenn Sie diesen Rechner an einen Monitor oder ein Dock anschließen oder ein Monitor schläft und aufwacht.</translation>
    </message>
    <message>
        <source>Press Esc to close it.</source>
        <translation>Esc schließt es.</translation>
    </message>
    <message>
        <source>Drag one window onto another to swap them. Hold Shift while dragging for drop zones.</source>
        <translation>Ziehen Sie ein Fenster auf ein anderes, um sie zu tauschen. Halten Sie beim Ziehen Umschalt für Ablagezonen.</translation>
    </message>
    <message>
        <source>In Main + side, the bigger and smaller keys change the main window&apos;s share.</source>
        <translation>Bei Haupt/Seite ändern die Tasten für größer und kleiner den Anteil des Hauptfensters.</translation>
    </message>
    <message>
        <source>Keep an app out of tiling with an app rule in Settings → Advanced → Apps.</source>
        <translation>Halten Sie eine App mit einer App-Regel unter Einstellungen → Erweitert → Apps vom Kacheln fern.</translation>
    </message>
    <message>
        <source>Stacks</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>On a full screen, new windows wait behind a tile instead of shrinking the rest.</source>
        <translation>Auf einem vollen Bildschirm warten neue Fenster hinter einer Kachel, statt den Rest zu verkleinern.</translation>
    </message>
    <message>
        <source>Rest on the handle above a window and pick from the hover bar.</source>
        <translation>Lassen Sie den Zeiger auf dem Griff über einem Fenster ruhen und wählen Sie in der Schwebeleiste.</translation>
    </message>
    <message>
        <source>When more windows are open than fit comfortably on the screen.</source>
        <translation>Wenn mehr Fenster offen sind, als bequem auf den Bildschirm passen.</translation>
    </message>
    <message>
        <source>Set how many windows fit on a screen in Settings → Advanced → Tiling.</source>
        <translation>Wie viele Fenster auf einen Bildschirm passen, legen Sie unter Einstellungen → Erweitert → Kacheln fest.</translation>
    </message>
    <message>
        <source>The keys bring the next window in the stack forward.</source>
        <translation>Die Tasten holen das nächste Fenster im Stapel nach vorn.</translation>
    </message>
    <message>
        <source>Rest the pointer on the handle above a tiled window for its stack and quick actions.</source>
        <translation>Zeiger auf dem Griff über einem gekachelten Fenster ruhen lassen für seinen Stapel und Schnellaktionen.</translation>
    </message>
    <message>
        <source>Point at the top middle of the active window.</source>
        <translation>Zeigen Sie oben mittig auf das aktive Fenster.</translation>
    </message>
    <message>
        <source>When you want to make a window the main one, float it or focus on it without remembering keys.</source>
        <translation>Wenn Sie ein Fenster zum Hauptfenster machen, schweben lassen oder fokussieren wollen, ohne sich Tasten zu merken.</translation>
    </message>
    <message>
        <source>It shows only on tiled windows.</source>
        <translation>Sie erscheint nur auf gekachelten Fenstern.</translation>
    </message>
    <message>
        <source>Turn it off in Settings → Advanced → Tiling.</source>
        <translation>Ausschalten unter Einstellungen → Erweitert → Kacheln.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>One window fills the screen. Press again to put it back.</source>
        <translation>Ein Fenster füllt den Bildschirm. Erneut drücken stellt es zurück.</translation>
    </message>
    <message>
        <source>When you need one thing on screen: writing, reading or a call.</source>
        <translation>Wenn Sie nur eine Sache auf dem Bildschirm brauchen: Schreiben, Lesen oder ein Anruf.</translation>
    </message>
    <message>
        <source>The other windows stay where they were and come back when you press again.</source>
        <translation>Die anderen Fenster bleiben, wo sie waren, und kommen zurück, wenn Sie erneut drücken.</translation>
    </message>
    <message>
        <source>No peek</source>
        <translation>Sichtschutz</translation>
    </message>
    <message>
        <source>When you work in public, like on a train or in a café, or share a desk.</source>
        <translation>Wenn Sie in der Öffentlichkeit arbeiten, etwa im Zug oder im Café, oder einen Arbeitsplatz teilen.</translation>
    </message>
    <message>
        <source>The window under the pointer stays sharp. Point at another to read it.</source>
        <translation>Das Fenster unter dem Zeiger bleibt scharf. Zeigen Sie auf ein anderes, um es zu lesen.</translation>
    </message>
    <message>
        <source>Press again to turn it off.</source>
        <translation>Erneut drücken schaltet es aus.</translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation>Freie Fläche</translation>
    </message>
    <message>
        <source>A plain background behind one window, for sharing or presenting.</source>
        <translation>Ein schlichter Hintergrund hinter einem Fenster, zum Teilen oder Präsentieren.</translation>
    </message>
    <message>
        <source>When you share your screen or present, and the rest of your desk shouldn&apos;t be seen.</source>
        <translation>Wenn Sie Ihren Bildschirm teilen oder präsentieren und der Rest Ihrer Arbeitsfläche nicht zu sehen sein soll.</translation>
    </message>
    <message>
        <source>Press again to put the window back where it was.</source>
        <translation>Erneut drücken setzt das Fenster an seinen Platz zurück.</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Parken</translation>
    </message>
    <message>
        <source>Tuck a window at the screen&apos;s edge. Point at the sliver to peek at it.</source>
        <translation>Ein Fenster am Bildschirmrand parken. Zeigen Sie auf den schmalen Streifen, um hineinzuschauen.</translation>
    </message>
    <message>
        <source>Only from the keys.</source>
        <translation>Nur über die Tasten.</translation>
    </message>
    <message>
        <source>When you want a window close at hand, like a chat or music, without it taking up room.</source>
        <translation>Wenn Sie ein Fenster griffbereit haben wollen, etwa einen Chat oder Musik, ohne dass es Platz einnimmt.</translation>
    </message>
    <message>
        <source>Point at the sliver at the screen&apos;s edge to peek. Move away and it tucks back.</source>
        <translation>Zeigen Sie auf den schmalen Streifen am Bildschirmrand, um hineinzuschauen. Bewegen Sie den Zeiger weg, und es verschwindet wieder.</translation>
    </message>
    <message>
        <source>Press the keys again with that window in front to bring it back.</source>
        <translation>Drücken Sie die Tasten erneut, während dieses Fenster vorn ist, um es zurückzuholen.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Fensterwechsler</translation>
    </message>
    <message>
        <source>Hold the keys to see this Scene&apos;s windows on a map, and let go to raise one.</source>
        <translation>Tasten halten, um die Fenster dieser Szene auf einer Karte zu sehen, und loslassen, um eines nach vorn zu holen.</translation>
    </message>
    <message>
        <source>When a Scene has several windows and you want to jump to one by where it sits.</source>
        <translation>Wenn eine Szene mehrere Fenster hat und Sie nach seiner Lage zu einem springen wollen.</translation>
    </message>
    <message>
        <source>Only this Scene&apos;s windows are shown.</source>
        <translation>Nur die Fenster dieser Szene werden gezeigt.</translation>
    </message>
    <message>
        <source>Keep holding and tap to move along. Let go to raise the one picked.</source>
        <translation>Weiter halten und tippen zum Weiterblättern. Loslassen holt das gewählte nach vorn.</translation>
    </message>
    <message>
        <source>Move between displays</source>
        <translation>Zwischen Bildschirmen bewegen</translation>
    </message>
    <message>
        <source>Send a window to the next display. It keeps its place on the new screen.</source>
        <translation>Ein Fenster auf den nächsten Bildschirm schicken. Es behält seinen Platz auf dem neuen Bildschirm.</translation>
    </message>
    <message>
        <source>Drag it to the other screen.</source>
        <translation>Ziehen Sie es auf den anderen Bildschirm.</translation>
    </message>
    <message>
        <source>When you have more than one display and want a window on the other one quickly.</source>
        <translation>Wenn Sie mehr als einen Bildschirm haben und ein Fenster schnell auf den anderen wollen.</translation>
    </message>
    <message>
        <source>The window keeps its place and size on the new screen.</source>
        <translation>Das Fenster behält Platz und Größe auf dem neuen Bildschirm.</translation>
    </message>
    <message>
        <source>Preview: %1 windows in %2</source>
        <translation>Vorschau: %1 Fenster in %2</translation>
    </message>
    <message>
        <source>Scene picker</source>
        <translation>Szenenauswahl</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Scene switch</source>
        <translation>Szenenwechsel</translation>
    </message>
    <message>
        <source>Opening the Scene</source>
        <translation>Szene wird geöffnet</translation>
    </message>
    <message>
        <source>Window picker</source>
        <translation>Fensterauswahl</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
    <message>
        <source>they would take %1, more than the %2 Tidewell can read back, so nothing was changed. Remove some Scenes or saved window places first.</source>
        <translation>sie würden %1 belegen, mehr als die %2, die Tidewell wieder einlesen kann; daher wurde nichts geändert. Entfernen Sie zuerst einige Szenen oder gespeicherte Fensterpositionen.</translation>
    </message>
    <message>
        <source>Dim the screens while a Scene opens</source>
        <translation>Bildschirme abdunkeln, während eine Szene öffnet</translation>
    </message>
    <message>
        <source>Swipe the strip on the touchpad</source>
        <translation>Streifen auf dem Touchpad wischen</translation>
    </message>
    <message>
        <source>One thing to try at a time, in the tray panel.</source>
        <translation>Immer eine Sache zum Ausprobieren, im Panel im Infobereich.</translation>
    </message>
    <message>
        <source>Dim windows behind the one you&apos;re in</source>
        <translation>Fenster hinter dem aktiven abdunkeln</translation>
    </message>
    <message>
        <source>These %1 tabs won&apos;t reopen when the Scene wakes: %2.</source>
        <translation>Diese Tabs von %1 werden beim Aufwecken der Szene nicht wieder geöffnet: %2.</translation>
    </message>
    <message>
        <source>No peek: dim every other window</source>
        <translation>Kein Spähen: alle anderen Fenster abdunkeln</translation>
    </message>
    <message>
        <source>Open Tidewell from its tray icon to retry.</source>
        <translation>Öffnen Sie Tidewell über sein Symbol im Infobereich, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Click Tidewell&apos;s tray icon, open Scenes and choose one. Click the Scene that&apos;s on, or Stop, to leave it.</source>
        <translation>Klicken Sie auf das Tidewell-Symbol im Infobereich, öffnen Sie „Szenen“ und wählen Sie eine aus. Klicken Sie auf die aktive Szene oder auf „Beenden“, um sie zu verlassen.</translation>
    </message>
    <message>
        <source>The tray panel shows the same Scenes.</source>
        <translation>Das Panel im Infobereich zeigt dieselben Szenen.</translation>
    </message>
    <message>
        <source>Click Undo in the tray panel.</source>
        <translation>Klicken Sie im Panel im Infobereich auf „Rückgängig“.</translation>
    </message>
    <message>
        <source>Open Scrolling strip in the tray panel and turn it on, or choose Scrolling strip when you make a Scene. Swipe it with three or four fingers once that is on, on the same page.</source>
        <translation>Öffnen Sie „Scrollender Streifen“ im Panel im Infobereich und schalten Sie ihn ein, oder wählen Sie „Scrollender Streifen“, wenn Sie eine Szene erstellen. Sobald er an ist, wischen Sie ihn auf derselben Seite mit drei oder vier Fingern.</translation>
    </message>
    <message>
        <source>Open Auto-tile in the tray panel, then drag one window onto another to swap them.</source>
        <translation>Öffnen Sie „Automatisch kacheln“ im Panel im Infobereich und ziehen Sie dann ein Fenster auf ein anderes, um sie zu tauschen.</translation>
    </message>
    <message>
        <source>Open Focus in the tray panel, or choose Focus on the hover bar.</source>
        <translation>Öffnen Sie „Fokus“ im Panel im Infobereich oder wählen Sie „Fokus“ in der Schwebeleiste.</translation>
    </message>
    <message>
        <source>Every window but the one you point at darkens, so nobody reads over your shoulder.</source>
        <translation>Alle Fenster außer dem, auf das Sie zeigen, werden abgedunkelt, damit niemand über Ihre Schulter mitliest.</translation>
    </message>
    <message>
        <source>Open Focus in the tray panel.</source>
        <translation>Öffnen Sie „Fokus“ im Panel im Infobereich.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrabreit</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptbildschirm</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweitbildschirm</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>Top, 32 pt</source>
        <translation>Oben, 32 pt</translation>
    </message>
    <message>
        <source>Bottom, 32 pt</source>
        <translation>Unten, 32 pt</translation>
    </message>
    <message>
        <source>Left, 32 pt</source>
        <translation>Links, 32 pt</translation>
    </message>
    <message>
        <source>Right, 32 pt</source>
        <translation>Rechts, 32 pt</translation>
    </message>
    <message>
        <source>Tile Windows Here</source>
        <translation>Fenster hier kacheln</translation>
    </message>
    <message>
        <source>Detect (</source>
        <translation>Erkennen (</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Same as Layout menu</source>
        <translation>Wie im Menü „Anordnung“</translation>
    </message>
    <message>
        <source>Same as every screen</source>
        <translation>Wie jeder Bildschirm</translation>
    </message>
    <message>
        <source>Keep Edge Free</source>
        <translation>Rand frei halten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Virtual Screens</source>
        <translation>Virtuelle Bildschirme</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Max Window Width</source>
        <translation>Maximale Fensterbreite</translation>
    </message>
    <message>
        <source>Display </source>
        <translation>Bildschirm </translation>
    </message>
    <message>
        <source>Hold Shift while dragging for drop zones</source>
        <translation>Umschalt beim Ziehen halten für Ablagezonen</translation>
    </message>
    <message>
        <source>Layout: </source>
        <translation>Anordnung: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Rule for </source>
        <translation>Regel für </translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Schweben</translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation>In Ruhe lassen</translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation>An dieser Stelle halten</translation>
    </message>
    <message>
        <source>Move window to next display: </source>
        <translation>Fenster auf nächsten Bildschirm: </translation>
    </message>
    <message>
        <source>Move window to previous display: </source>
        <translation>Fenster auf vorherigen Bildschirm: </translation>
    </message>
    <message>
        <source>Move window to next display: no key</source>
        <translation>Fenster auf nächsten Bildschirm: keine Taste</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Quits its apps to free memory; tabs are saved first. Switching to it wakes it.</source>
        <translation>Beendet ihre Apps, um Speicher freizugeben; Tabs werden vorher gespeichert. Beim Wechsel dorthin wacht sie auf.</translation>
    </message>
    <message>
        <source>Sleep Scene</source>
        <translation>Szene schlafen legen</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Tidewell beenden</translation>
    </message>
    <message>
        <source> is the current Scene; switch away first.</source>
        <translation> ist die aktuelle Szene; wechseln Sie zuerst weg.</translation>
    </message>
    <message>
        <source> is being switched to; put it to sleep after the switch.</source>
        <translation> wird gerade aufgerufen; legen Sie sie nach dem Wechsel schlafen.</translation>
    </message>
    <message>
        <source>%1 kept running so no tabs are lost.</source>
        <translation>%1 lief weiter, damit keine Tabs verloren gehen.</translation>
    </message>
    <message>
        <source>This Scene can&apos;t be added right now.</source>
        <translation>Diese Szene kann gerade nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t read your Scenes, so it isn&apos;t changing them.</source>
        <translation>Tidewell konnte Ihre Szenen nicht lesen und ändert sie daher nicht.</translation>
    </message>
    <message>
        <source>That Scene is from a newer Tidewell.</source>
        <translation>Diese Szene stammt aus einem neueren Tidewell.</translation>
    </message>
    <message>
        <source>Update Tidewell to import it.</source>
        <translation>Aktualisieren Sie Tidewell, um sie zu importieren.</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Tidewell Scene.</source>
        <translation>Diese Datei ist keine Tidewell-Szene.</translation>
    </message>
    <message>
        <source>That Scene is too large to add.</source>
        <translation>Diese Szene ist zu groß zum Hinzufügen.</translation>
    </message>
    <message>
        <source>It would take %1 in your Scenes; one Scene may take at most %2.</source>
        <translation>Sie würde %1 in Ihren Szenen belegen; eine Szene darf höchstens %2 belegen.</translation>
    </message>
    <message>
        <source>This Scene couldn&apos;t be saved.</source>
        <translation>Diese Szene konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Check that Tidewell can write its Scenes, then try again.</source>
        <translation>Prüfen Sie, ob Tidewell seine Szenen schreiben kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> is now one of your Scenes.</source>
        <translation> ist jetzt eine Ihrer Szenen.</translation>
    </message>
    <message>
        <source>It held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation>Sie enthielt mehr, als eine Szene aufnimmt, daher hat Tidewell Folgendes weggelassen: %1.</translation>
    </message>
    <message>
        <source>Its switch times and the Shortcuts it ran on switching and leaving were left out; set them again in the Scene editor if you want them.</source>
        <translation>Ihre Wechselzeiten und die Kurzbefehle beim Wechseln und Verlassen wurden weggelassen; legen Sie sie bei Bedarf im Szenen-Editor neu fest.</translation>
    </message>
    <message>
        <source>Switch to Scene %1</source>
        <translation>Zu Szene %1 wechseln</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halb</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60 %</translation>
    </message>
    <message>
        <source>Two-thirds</source>
        <translation>Zwei Drittel</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Display %1, %2 × %3</source>
        <translation>Bildschirm %1, %2 × %3</translation>
    </message>
    <message>
        <source>A display not connected now</source>
        <translation>Ein derzeit nicht angeschlossener Bildschirm</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>A device not connected now</source>
        <translation>Ein derzeit nicht angeschlossenes Gerät</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (nicht installiert)</translation>
    </message>
    <message>
        <source>None saved</source>
        <translation>Keine gespeichert</translation>
    </message>
    <message>
        <source> tab</source>
        <translation> Tab</translation>
    </message>
    <message>
        <source> tabs</source>
        <translation> Tabs</translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation>Szene importieren</translation>
    </message>
    <message>
        <source>Tidewell Scenes (*.tidewell *.json);;All files (*)</source>
        <translation>Tidewell-Szenen (*.tidewell *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Scene</source>
        <translation>Szene exportieren</translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation>Dateien oder Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</translation>
    </message>
    <message>
        <source>Choose the Project Folder</source>
        <translation>Projektordner auswählen</translation>
    </message>
    <message>
        <source>switch at %1</source>
        <translation>Wechsel um %1</translation>
    </message>
    <message>
        <source> (wait for a pause)</source>
        <translation> (auf eine Pause warten)</translation>
    </message>
    <message>
        <source> (ask first)</source>
        <translation> (vorher fragen)</translation>
    </message>
    <message>
        <source>run “%1” on switching</source>
        <translation>„%1“ beim Wechseln ausführen</translation>
    </message>
    <message>
        <source>run “%1” on leaving</source>
        <translation>„%1“ beim Verlassen ausführen</translation>
    </message>
    <message>
        <source>Left out when this Scene was imported, so nothing runs by itself: %1. Set them again here if you want them.</source>
        <translation>Beim Import dieser Szene weggelassen, daher läuft nichts von selbst: %1. Legen Sie sie hier bei Bedarf neu fest.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message>
        <source>Start Tidewell when you log in</source>
        <translation>Tidewell beim Anmelden starten</translation>
    </message>
    <message>
        <source>The animation on each switch</source>
        <translation>Die Animation bei jedem Wechsel</translation>
    </message>
    <message>
        <source>A taskbar entry as well as the tray icon</source>
        <translation>Ein Eintrag in der Fensterliste zusätzlich zum Symbol im Systemabschnitt</translation>
    </message>
    <message>
        <source>Tidewell in light or dark mode, or the same as the desk</source>
        <translation>Tidewell hell oder dunkel, oder wie die Arbeitsfläche</translation>
    </message>
    <message>
        <source>Where the strip keeps the window you&apos;re in</source>
        <translation>Wo das Band das aktive Fenster hält</translation>
    </message>
    <message>
        <source>The Advanced page and extra menus</source>
        <translation>Die Seite „Erweitert“ und zusätzliche Menüs</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Diagnosedaten kopieren</translation>
    </message>
    <message>
        <source>The support log</source>
        <translation>Das Protokoll für den Support</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Aktuelle Arbeitsfläche erfassen</translation>
    </message>
    <message>
        <source>Save the open windows into a Scene</source>
        <translation>Die offenen Fenster in einer Szene speichern</translation>
    </message>
    <message>
        <source>Export or import a Scene</source>
        <translation>Eine Szene exportieren oder importieren</translation>
    </message>
    <message>
        <source>A .tidewell file</source>
        <translation>Eine .tidewell-Datei</translation>
    </message>
    <message>
        <source>Change Scene when a monitor connects</source>
        <translation>Szene wechseln, wenn ein Bildschirm angeschlossen wird</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Switch Scenes with a Focus, or turn one on</source>
        <translation>Mit einem Fokus die Szene wechseln oder einen einschalten</translation>
    </message>
    <message>
        <source>Light or dark mode with a Scene</source>
        <translation>Hell oder dunkel mit einer Szene</translation>
    </message>
    <message>
        <source>The desk turns light or dark as the Scene switches</source>
        <translation>Die Arbeitsfläche wird beim Szenenwechsel hell oder dunkel</translation>
    </message>
    <message>
        <source>Sound with a Scene</source>
        <translation>Ton mit einer Szene</translation>
    </message>
    <message>
        <source>Its own speakers and microphone</source>
        <translation>Eigene Lautsprecher und eigenes Mikrofon</translation>
    </message>
    <message>
        <source>Change a shortcut</source>
        <translation>Ein Tastenkürzel ändern</translation>
    </message>
    <message>
        <source>Click it and press new keys</source>
        <translation>Anklicken und die neuen Tasten drücken</translation>
    </message>
    <message>
        <source>Ctrl+Alt, Alt+Super or Ctrl+Shift</source>
        <translation>Strg+Alt, Alt+Super oder Strg+Umschalt</translation>
    </message>
    <message>
        <source>Use Vim keys</source>
        <translation>Vim-Tasten verwenden</translation>
    </message>
    <message>
        <source>H, J, K and L on the strip</source>
        <translation>H, J, K und L im Band</translation>
    </message>
    <message>
        <source>Import from Rectangle</source>
        <translation>Aus Rectangle importieren</translation>
    </message>
    <message>
        <source>Bring your shortcuts across</source>
        <translation>Ihre Tastenkürzel übernehmen</translation>
    </message>
    <message>
        <source>Check the desk&apos;s settings</source>
        <translation>Die Einstellungen der Arbeitsumgebung prüfen</translation>
    </message>
    <message>
        <source>Windows arrange themselves</source>
        <translation>Fenster ordnen sich selbst an</translation>
    </message>
    <message>
        <source>Past this, new windows stack</source>
        <translation>Darüber hinaus werden neue Fenster gestapelt</translation>
    </message>
    <message>
        <source>App rules</source>
        <translation>App-Regeln</translation>
    </message>
    <message>
        <source>Float, Leave Alone or Keep in This Spot</source>
        <translation>Schweben, In Ruhe lassen oder An dieser Stelle halten</translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation>Standardmäßig in Ruhe gelassen</translation>
    </message>
    <message>
        <source>Apps that float, and Tile Anyway</source>
        <translation>Schwebende Apps und „Trotzdem kacheln“</translation>
    </message>
    <message>
        <source>Gap between windows</source>
        <translation>Abstand zwischen Fenstern</translation>
    </message>
    <message>
        <source>Space between tiles</source>
        <translation>Platz zwischen den Kacheln</translation>
    </message>
    <message>
        <source>Strip animation and column widths</source>
        <translation>Band-Animation und Spaltenbreiten</translation>
    </message>
    <message>
        <source>How the scrolling strip moves, and swiping it</source>
        <translation>Wie sich das Fensterband bewegt, und Wischen</translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation>Das aktive Fenster hervorheben</translation>
    </message>
    <message>
        <source>Raise the window under the pointer</source>
        <translation>Das Fenster unter dem Zeiger nach vorn holen</translation>
    </message>
    <message>
        <source>Quick actions above a window</source>
        <translation>Schnellaktionen über einem Fenster</translation>
    </message>
    <message>
        <source>Time saved, on this computer only</source>
        <translation>Gesparte Zeit, nur auf diesem Rechner</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>What Tidewell reads and sends</source>
        <translation>Was Tidewell liest und sendet</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Dem Support schreiben</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>This version&apos;s changes</source>
        <translation>Die Änderungen dieser Version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Under 1 min</source>
        <translation>Unter 1 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 uses %2 for %3.</source>
        <translation>%1 nutzt %2 für %3.</translation>
    </message>
    <message>
        <source>Imported %1 shortcut</source>
        <translation>%1 Tastenkürzel importiert</translation>
    </message>
    <message>
        <source>Imported %1 shortcuts</source>
        <translation>%1 Tastenkürzel importiert</translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) has no Tidewell action, so it was left out.</source>
        <translation>%1 der Rectangle-Kürzel (Hälften, Drittel und Ähnliches) hat keine Tidewell-Aktion und wurde weggelassen.</translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) have no Tidewell action, so they were left out.</source>
        <translation>%1 der Rectangle-Kürzel (Hälften, Drittel und Ähnliches) haben keine Tidewell-Aktion und wurden weggelassen.</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Aktentasche</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>zooming the screen</source>
        <translation>das Vergrößern des Bildschirms</translation>
    </message>
    <message>
        <source>The language of Tidewell&apos;s windows, panels and menus.</source>
        <translation>Die Sprache der Fenster, Panels und Menüs von Tidewell.</translation>
    </message>
    <message>
        <source>Capture also saves the open tabs of Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi and Opera. They reopen when switching launches that browser. Other browsers open without their tabs.</source>
        <translation>Beim Erfassen werden auch die offenen Tabs von Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi und Opera gespeichert. Sie öffnen sich wieder, wenn der Wechsel diesen Browser startet. Andere Browser öffnen ohne ihre Tabs.</translation>
    </message>
    <message>
        <source>The session is an X11 session</source>
        <translation>Die Sitzung ist eine X11-Sitzung</translation>
    </message>
    <message>
        <source>Tidewell manages X11 windows; in a Wayland session only programs running through XWayland are seen. Log in to an X11 session to manage every window.</source>
        <translation>Tidewell verwaltet X11-Fenster; in einer Wayland-Sitzung sind nur Programme zu sehen, die über XWayland laufen. Melden Sie sich in einer X11-Sitzung an, um jedes Fenster zu verwalten.</translation>
    </message>
</context>
<context>
    <name>TryStep</name>
    <message>
        <source>Move a few windows around or hide an app. Go ahead, it&apos;s safe.</source>
        <translation>Bewegen Sie ein paar Fenster oder blenden Sie eine App aus. Nur zu, es ist sicher.</translation>
    </message>
    <message>
        <source>Switch to %1. Everything goes back to how you saved it.</source>
        <translation>Wechseln Sie zu %1. Alles wird wieder so, wie Sie es gespeichert haben.</translation>
    </message>
    <message>
        <source>Undo it if you like, and the windows return to where they just were.</source>
        <translation>Machen Sie es ruhig rückgängig, dann kehren die Fenster dorthin zurück, wo sie gerade waren.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Zu %1 wechseln</translation>
    </message>
    <message>
        <source>Undo the Switch</source>
        <translation>Wechsel rückgängig machen</translation>
    </message>
    <message>
        <source>Next time, press</source>
        <translation>Drücken Sie nächstes Mal</translation>
    </message>
    <message>
        <source>or pick it from the tray icon.</source>
        <translation>oder wählen Sie sie über das Symbol im Infobereich.</translation>
    </message>
</context>
<context>
    <name>WindowPickerView</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>tidewell</name>
    <message>
        <source>Window manager of Scenes and auto-tiling, for X11.</source>
        <translation>Fensterverwaltung für Szenen und automatisches Kacheln, für X11.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>The X display to manage.</source>
        <translation>Das zu verwaltende X-Display.</translation>
    </message>
    <message>
        <source>Turn auto-tiling on; it stays on (stored) until turned off.</source>
        <translation>Automatisches Kacheln einschalten; es bleibt an (gespeichert), bis es ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>Turn auto-tiling off; it stays off (stored) until turned on.</source>
        <translation>Automatisches Kacheln ausschalten; es bleibt aus (gespeichert), bis es eingeschaltet wird.</translation>
    </message>
    <message>
        <source>Turn the scrolling strip on at start.</source>
        <translation>Das Fensterband beim Start einschalten.</translation>
    </message>
    <message>
        <source>Wait for the copy with this process id to end (a relaunch).</source>
        <translation>Auf das Ende der Instanz mit dieser Prozesskennung warten (ein Neustart).</translation>
    </message>
    <message>
        <source>Open the New Scene window at start.</source>
        <translation>Das Fenster „Neue Szene“ beim Start öffnen.</translation>
    </message>
    <message>
        <source>A tidewell:// link or a Scene file, handed to the running copy.</source>
        <translation>Ein tidewell://-Link oder eine Szenendatei, an die laufende Instanz übergeben.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>--auto-tile and --no-auto-tile cannot both be given.</source>
        <translation>--auto-tile und --no-auto-tile können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--after needs a process id.</source>
        <translation>--after braucht eine Prozesskennung.</translation>
    </message>
    <message>
        <source>Cannot connect to the X display &quot;%1&quot;.</source>
        <translation>Keine Verbindung zum X-Display „%1“ möglich.</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; has no such screen.</source>
        <translation>Das X-Display „%1“ hat keinen solchen Bildschirm.</translation>
    </message>
    <message>
        <source>The connection to the X display &quot;%1&quot; broke.</source>
        <translation>Die Verbindung zum X-Display „%1“ ist abgebrochen.</translation>
    </message>
    <message>
        <source>No EWMH window manager runs on the X display &quot;%1&quot; (start one such as openbox, xfwm4, KWin or Mutter first).</source>
        <translation>Auf dem X-Display „%1“ läuft keine EWMH-Fensterverwaltung (starten Sie zuerst eine, etwa openbox, xfwm4, KWin oder Mutter).</translation>
    </message>
</context>
<context>
    <name>tw::AboutPage</name>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Zuletzt geprüft: %1</translation>
    </message>
    <message>
        <source>A faster start: tidy your desk in one click, with Undo beside it.</source>
        <translation>Ein schnellerer Start: Arbeitsfläche mit einem Klick aufräumen, „Rückgängig“ gleich daneben.</translation>
    </message>
    <message>
        <source>See every shortcut over any app, and choose the keys they start with.</source>
        <translation>Alle Tastenkürzel über jeder App sehen und wählen, womit sie beginnen.</translation>
    </message>
    <message>
        <source>Settings has search and a page showing everything Tidewell can do.</source>
        <translation>Die Einstellungen haben eine Suche und eine Seite mit allem, was Tidewell kann.</translation>
    </message>
    <message>
        <source>Auto-tile can stack windows past a limit you choose, with a hover bar above each window.</source>
        <translation>Auto-Kacheln kann Fenster ab einer gewählten Grenze stapeln, mit einer Schwebeleiste über jedem Fenster.</translation>
    </message>
</context>
<context>
    <name>tw::AdvancedPage</name>
    <message>
        <source>As many as the layout holds</source>
        <translation>So viele, wie die Anordnung fasst</translation>
    </message>
    <message>
        <source>The desktop&apos;s own edge tiling is on, so the desktop snaps at screen edges; Tidewell snaps only at virtual screen edges. Turn it off in Desk Setup to use Tidewell&apos;s everywhere.</source>
        <translation>Das Kacheln an Rändern der Arbeitsumgebung ist an, daher rastet sie an Bildschirmrändern ein; Tidewell rastet nur an Rändern virtueller Bildschirme ein. Schalten Sie es unter „Umgebung“ aus, um überall Tidewells Einrasten zu nutzen.</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Schweben</translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation>In Ruhe lassen</translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation>An dieser Stelle halten</translation>
    </message>
    <message>
        <source>Use numbers from 10 to 100, separated by commas. The widths stay %1.</source>
        <translation>Zahlen von 10 bis 100 verwenden, durch Kommas getrennt. Die Breiten bleiben %1.</translation>
    </message>
</context>
<context>
    <name>tw::Borders</name>
    <message>
        <source>The glow needs a compositing manager, and none is running on this desk, so the focused window gets a plain border instead. Start one (picom or xcompmgr, for example) to see the glow.</source>
        <translation>Das Leuchten braucht einen Compositor, und auf dieser Arbeitsfläche läuft keiner, daher bekommt das fokussierte Fenster stattdessen einen einfachen Rahmen. Starten Sie einen (etwa picom oder xcompmgr), um das Leuchten zu sehen.</translation>
    </message>
</context>
<context>
    <name>tw::Controls</name>
    <message>
        <source>Shortcuts without Control, Alt or Super are not used and are kept in the settings file as they are: %1.</source>
        <translation>Tastenkürzel ohne Strg, Alt oder Super werden nicht verwendet und bleiben unverändert in der Einstellungsdatei: %1.</translation>
    </message>
</context>
<context>
    <name>tw::Dimmer</name>
    <message>
        <source>No peek needs a compositing manager, and none is running on this desk, so the screen is left as it is. Start one (picom or xcompmgr, for example) to use it.</source>
        <translation>Sichtschutz braucht einen Compositor, und auf dieser Arbeitsfläche läuft keiner, daher bleibt der Bildschirm, wie er ist. Starten Sie einen (etwa picom oder xcompmgr), um ihn zu nutzen.</translation>
    </message>
</context>
<context>
    <name>tw::DisplayMemory</name>
    <message>
        <source>Displays changed, but 1 window didn&apos;t go back.</source>
        <translation>Die Bildschirme haben sich geändert, aber 1 Fenster ist nicht zurückgekehrt.</translation>
    </message>
    <message>
        <source>Displays changed, but %1 windows didn&apos;t go back.</source>
        <translation>Die Bildschirme haben sich geändert, aber %1 Fenster sind nicht zurückgekehrt.</translation>
    </message>
</context>
<context>
    <name>tw::EditAppsSheet</name>
    <message>
        <source>Apps in %1</source>
        <translation>Apps in %1</translation>
    </message>
</context>
<context>
    <name>tw::FinishStep</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>tw::FirstSceneStep</name>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>No windows on screen yet. Open a few apps, then capture.</source>
        <translation>Noch keine Fenster auf dem Bildschirm. Öffnen Sie ein paar Apps und erfassen Sie dann.</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Szenen sind schreibgeschützt.</translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved.</source>
        <translation>Szenen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>tw::GeneralPage</name>
    <message>
        <source> is also arranging windows. Quit it or turn off its shortcuts and snapping, </source>
        <translation> ordnet ebenfalls Fenster an. Beenden Sie es oder schalten Sie seine Tastenkürzel und sein Einrasten aus, </translation>
    </message>
    <message>
        <source>or the two may move the same windows.</source>
        <translation>sonst bewegen beide womöglich dieselben Fenster.</translation>
    </message>
</context>
<context>
    <name>tw::MenuBarExtra</name>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
</context>
<context>
    <name>tw::NewSceneForm</name>
    <message>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation>Die Tabs von %1 wurden nicht gespeichert. Erlauben Sie Tidewell unter Datenschutz &amp; Sicherheit → Automation und erfassen Sie erneut.</translation>
    </message>
    <message>
        <source>%1 · Window positions saved: %2</source>
        <translation>%1 · Fensterpositionen gespeichert: %2</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Szenen sind schreibgeschützt.</translation>
    </message>
    <message>
        <source>Name it to continue</source>
        <translation>Zum Fortfahren benennen</translation>
    </message>
    <message>
        <source>None of its apps are on this computer. Pick your own.</source>
        <translation>Keine ihrer Apps ist auf diesem Rechner. Wählen Sie eigene.</translation>
    </message>
    <message>
        <source>Pick at least one app</source>
        <translation>Mindestens eine App wählen</translation>
    </message>
    <message>
        <source>Scene saved: %1</source>
        <translation>Szene gespeichert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n window from %1, exactly where they are now.</source>
        <translation>
            <numerusform>%n Fenster aus %1, genau dort, wo es jetzt ist.</numerusform>
            <numerusform>%n Fenster aus %1, genau dort, wo sie jetzt sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n windows from %1, exactly where they are now.</source>
        <translation>
            <numerusform>%n Fenster aus %1, genau dort, wo es jetzt ist.</numerusform>
            <numerusform>%n Fenster aus %1, genau dort, wo sie jetzt sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app</source>
        <translation>
            <numerusform>%n App</numerusform>
            <numerusform>%n Apps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps</source>
        <translation>
            <numerusform>%n App</numerusform>
            <numerusform>%n Apps</numerusform>
        </translation>
    </message>
    <message>
        <source>Main display, %1 × %2</source>
        <translation>Hauptbildschirm, %1 × %2</translation>
    </message>
    <message>
        <source>Second display, %1 × %2</source>
        <translation>Zweitbildschirm, %1 × %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>tw::NewSceneWindow</name>
    <message>
        <source>New Scene</source>
        <translation>Neue Szene</translation>
    </message>
</context>
<context>
    <name>tw::OnboardingView</name>
    <message>
        <source>Allow access</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>First Scene</source>
        <translation>Erste Szene</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Make it yours</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Zugriff erlauben</translation>
    </message>
    <message>
        <source>Make your first Scene</source>
        <translation>Ihre erste Szene anlegen</translation>
    </message>
    <message>
        <source>The moves you&apos;ll use</source>
        <translation>Die Handgriffe, die Sie nutzen</translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation>Für den richtigen Moment</translation>
    </message>
    <message>
        <source>You&apos;re set</source>
        <translation>Alles bereit</translation>
    </message>
</context>
<context>
    <name>tw::OnboardingWindow</name>
    <message>
        <source>Welcome to Tidewell</source>
        <translation>Willkommen bei Tidewell</translation>
    </message>
</context>
<context>
    <name>tw::PanelModel</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
    <message>
        <source>Strip is on</source>
        <translation>Band an</translation>
    </message>
    <message>
        <source>Auto-tile is on</source>
        <translation>Auto-Kacheln an</translation>
    </message>
    <message>
        <source>Focus mode is on</source>
        <translation>Fokusmodus an</translation>
    </message>
    <message>
        <source>Clean Space is on</source>
        <translation>Freie Fläche an</translation>
    </message>
    <message>
        <source>No peek is on</source>
        <translation>Sichtschutz an</translation>
    </message>
    <message>
        <source>Nothing on</source>
        <translation>Nichts aktiv</translation>
    </message>
    <message>
        <source>Leave the Scene: windows stay where they are</source>
        <translation>Szene verlassen: Fenster bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>Turn it off: windows stay where they are</source>
        <translation>Ausschalten: Fenster bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>Tidewell moves nothing until setup is finished</source>
        <translation>Tidewell bewegt nichts, bis die Einrichtung abgeschlossen ist</translation>
    </message>
    <message>
        <source>Finish Setting Up…</source>
        <translation>Einrichtung abschließen …</translation>
    </message>
    <message>
        <source>%1 is also arranging windows</source>
        <translation>%1 ordnet ebenfalls Fenster an</translation>
    </message>
    <message>
        <source>%1 is taken by the window manager; pick another key.</source>
        <translation>%1 ist von der Fensterverwaltung belegt; wählen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 is taken by another app; pick another key.</source>
        <translation>%1 ist von einer anderen App belegt; wählen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 are taken by the window manager; pick other keys.</source>
        <translation>%1 sind von der Fensterverwaltung belegt; wählen Sie andere Tasten.</translation>
    </message>
    <message>
        <source>%1 are taken by other apps; pick other keys.</source>
        <translation>%1 sind von anderen Apps belegt; wählen Sie andere Tasten.</translation>
    </message>
    <message>
        <source>Open Shortcuts…</source>
        <translation>Tastenkürzel öffnen …</translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation>Fensteranordnung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation>Tidewell %1 kann installiert werden.</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Review update</source>
        <translation>Update ansehen</translation>
    </message>
    <message>
        <source>Make a second Scene</source>
        <translation>Eine zweite Szene anlegen</translation>
    </message>
    <message>
        <source>Switching needs somewhere to go. Open the apps for another task, place them and save them.</source>
        <translation>Ein Wechsel braucht ein Ziel. Öffnen Sie die Apps für eine andere Aufgabe, platzieren und speichern Sie sie.</translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation>Szenen wechseln</translation>
    </message>
    <message>
        <source>Open Scenes below and choose one.</source>
        <translation>Öffnen Sie unten „Szenen“ und wählen Sie eine.</translation>
    </message>
    <message>
        <source>Press %1, or open Scenes below and choose one.</source>
        <translation>Drücken Sie %1 oder öffnen Sie unten „Szenen“ und wählen Sie eine.</translation>
    </message>
    <message>
        <source>Move a window, then switch away</source>
        <translation>Fenster bewegen, dann wegwechseln</translation>
    </message>
    <message>
        <source>Scenes keep your changes when you leave. Come back and the window is where you put it.</source>
        <translation>Szenen behalten Ihre Änderungen beim Verlassen. Kommen Sie zurück, ist das Fenster, wo Sie es hingesetzt haben.</translation>
    </message>
    <message>
        <source>Undo a switch</source>
        <translation>Wechsel rückgängig machen</translation>
    </message>
    <message>
        <source>Choose Undo in this panel right after a switch and every window goes back.</source>
        <translation>Wählen Sie direkt nach einem Wechsel „Rückgängig“ in diesem Menü, und jedes Fenster kehrt zurück.</translation>
    </message>
    <message>
        <source>Press %1 right after a switch and every window goes back.</source>
        <translation>Drücken Sie %1 direkt nach einem Wechsel, und jedes Fenster kehrt zurück.</translation>
    </message>
    <message>
        <source>Plug in a monitor</source>
        <translation>Monitor anschließen</translation>
    </message>
    <message>
        <source>Your windows go back to where they were on it. No monitor to hand? Skip this one.</source>
        <translation>Ihre Fenster kehren an ihren Platz darauf zurück. Kein Monitor zur Hand? Überspringen Sie diesen Schritt.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>You know your way around now. Everything else is in Settings.</source>
        <translation>Jetzt kennen Sie sich aus. Alles Weitere finden Sie in den Einstellungen.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Haupt/Seite</translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation>Haupt oben</translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation>Drei Spalten</translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation>Vier Spalten</translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation>Mittelfokus</translation>
    </message>
    <message>
        <source>Don&apos;t tile %1</source>
        <translation>%1 nicht kacheln</translation>
    </message>
    <message>
        <source>On. Click to put the window back.</source>
        <translation>An. Klicken setzt das Fenster zurück.</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Anordnung rückgängig</translation>
    </message>
    <message>
        <source>Undo Layout (%1)</source>
        <translation>Anordnung rückgängig (%1)</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard; pick another key.</source>
        <translation>%1 gibt es auf dieser Tastatur nicht; wählen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>%1 are not on this keyboard; pick other keys.</source>
        <translation>%1 gibt es auf dieser Tastatur nicht; wählen Sie andere Tasten.</translation>
    </message>
</context>
<context>
    <name>tw::SceneEditor</name>
    <message>
        <source>Mail message</source>
        <translation>E-Mail-Nachricht</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>Switch at </source>
        <translation>Wechsel um </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No windows on screen to capture. Open the Scene&apos;s apps first.</source>
        <translation>Keine Fenster zum Erfassen auf dem Bildschirm. Öffnen Sie zuerst die Apps der Szene.</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Szenen sind schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation>Die Tabs von %1 wurden nicht gespeichert. Erlauben Sie Tidewell unter Datenschutz &amp; Sicherheit → Automation und erfassen Sie erneut.</translation>
    </message>
    <message>
        <source>Only web, Mail (message:) and Notes (applenotes:) links can be pinned.</source>
        <translation>Nur Web-, Mail- (message:) und Notizen-Links (applenotes:) können angeheftet werden.</translation>
    </message>
    <message>
        <source>No message is selected in Mail, or Tidewell isn&apos;t allowed to control Mail (Privacy &amp; Security → Automation).</source>
        <translation>In Mail ist keine Nachricht ausgewählt, oder Tidewell darf Mail nicht steuern (Datenschutz &amp; Sicherheit → Automation).</translation>
    </message>
</context>
<context>
    <name>tw::SceneLibrary</name>
    <message>
        <source>Scenes file couldn&apos;t be read: </source>
        <translation>Szenendatei konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Some Scenes held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation>Einige Szenen enthielten mehr, als eine Szene aufnimmt, daher hat Tidewell Folgendes weggelassen: %1.</translation>
    </message>
    <message>
        <source>Scenes were saved by a newer Tidewell. Update Tidewell to use them.</source>
        <translation>Die Szenen wurden von einem neueren Tidewell gespeichert. Aktualisieren Sie Tidewell, um sie zu nutzen.</translation>
    </message>
    <message>
        <source>Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.</source>
        <translation>Die Szenendatei war beschädigt, daher wurde die Sicherung geladen. Die beschädigte Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.</source>
        <translation>Die Szenendatei war beschädigt, und es gab keine Sicherung. Die beschädigte Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved: </source>
        <translation>Szenen konnten nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>another running Tidewell is saving them. Try again.</source>
        <translation>Ein anderes laufendes Tidewell speichert sie gerade. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>tw::SceneSwitcher</name>
    <message>
        <source>Windows still out of place: %1. Open the Scene’s windows and try again.</source>
        <translation>Noch nicht an ihrem Platz: %1. Öffnen Sie die Fenster der Szene und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There are no saved window positions to restore. Capture the desk in Settings → Scenes.</source>
        <translation>Es gibt keine gespeicherten Fensterpositionen zum Wiederherstellen. Erfassen Sie die Arbeitsfläche unter Einstellungen → Szenen.</translation>
    </message>
    <message>
        <source>Undid the layout, but 1 window didn&apos;t move back.</source>
        <translation>Anordnung rückgängig gemacht, aber 1 Fenster ist nicht zurückgekehrt.</translation>
    </message>
    <message>
        <source>Undid the layout, but %1 windows didn&apos;t move back.</source>
        <translation>Anordnung rückgängig gemacht, aber %1 Fenster sind nicht zurückgekehrt.</translation>
    </message>
    <message>
        <source>Undid the layout, but the wallpaper didn&apos;t go back.</source>
        <translation>Anordnung rückgängig gemacht, aber das Hintergrundbild wurde nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Undid the layout, but a moving wallpaper can&apos;t come back. Pick it again in the desk&apos;s settings.</source>
        <translation>Anordnung rückgängig gemacht, aber ein bewegtes Hintergrundbild kann nicht zurückkommen. Wählen Sie es in den Einstellungen der Arbeitsumgebung erneut.</translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but 1 window wouldn&apos;t move to its saved place.</source>
        <translation>Anordnung von %1 geändert, aber 1 Fenster ließ sich nicht an seinen gespeicherten Platz bewegen.</translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but %2 windows wouldn&apos;t move to their saved place.</source>
        <translation>Anordnung von %1 geändert, aber %2 Fenster ließen sich nicht an ihren gespeicherten Platz bewegen.</translation>
    </message>
</context>
<context>
    <name>tw::ScenesPage</name>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>No Scenes yet</source>
        <translation>Noch keine Szenen</translation>
    </message>
    <message>
        <source>Select a Scene</source>
        <translation>Szene auswählen</translation>
    </message>
    <message>
        <source>The Scene couldn&apos;t be exported: </source>
        <translation>Die Szene konnte nicht exportiert werden: </translation>
    </message>
</context>
<context>
    <name>tw::Settings</name>
    <message>
        <source>The settings file could not be read (%1); defaults are used and the file is left as it is.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden (%1); es gelten die Standardwerte, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The settings file was damaged (%1); it was kept as %2 and defaults are used.</source>
        <translation>Die Einstellungsdatei war beschädigt (%1); sie wurde als %2 aufbewahrt, und es gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>The settings file is damaged (%1) and could not be moved aside; changes are not saved.</source>
        <translation>Die Einstellungsdatei ist beschädigt (%1) und konnte nicht beiseitegelegt werden; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file was saved by a newer version of Tidewell; changes are not saved to it.</source>
        <translation>Die Einstellungsdatei wurde von einer neueren Version von Tidewell gespeichert; Änderungen werden nicht darin gespeichert.</translation>
    </message>
    <message>
        <source>Some settings could not be read and are kept in the file as they are: %1.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und bleiben unverändert in der Datei: %1.</translation>
    </message>
    <message>
        <source>Settings are not saved: the file was saved by a newer version of Tidewell.</source>
        <translation>Einstellungen werden nicht gespeichert: Die Datei stammt von einer neueren Version von Tidewell.</translation>
    </message>
    <message>
        <source>Settings could not be saved: another running Tidewell is saving them.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: Ein anderes laufendes Tidewell speichert sie gerade.</translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>tw::SettingsHost</name>
    <message>
        <source>Tidewell Settings</source>
        <translation>Tidewell-Einstellungen</translation>
    </message>
</context>
<context>
    <name>tw::SettingsSearch</name>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nichts passt zu „%1“.</translation>
    </message>
</context>
<context>
    <name>tw::ShortcutsPage</name>
    <message>
        <source>Press %1 in any app for every shortcut with your keys.</source>
        <translation>Drücken Sie in einer beliebigen App %1 für alle Tastenkürzel mit Ihren Tasten.</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut. Free ones: %1.</source>
        <translation>Eine andere App nutzt dieses Tastenkürzel bereits. Frei: %1.</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Tasten drücken …</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>press the new keys</source>
        <translation>die neuen Tasten drücken</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 shortcut: %2</source>
        <translation>Tastenkürzel für %1: %2</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut.</source>
        <translation>Eine andere App nutzt dieses Tastenkürzel bereits.</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Rectangle export. In Rectangle, open Settings and choose Export.</source>
        <translation>Diese Datei ist kein Rectangle-Export. Öffnen Sie in Rectangle die Einstellungen und wählen Sie „Export“.</translation>
    </message>
    <message>
        <source>This key is not on this keyboard; pick another.</source>
        <translation>Diese Taste gibt es auf dieser Tastatur nicht; wählen Sie eine andere.</translation>
    </message>
</context>
<context>
    <name>tw::X11Host</name>
    <message>
        <source>No X display: set DISPLAY or pass --display.</source>
        <translation>Kein X-Display: Setzen Sie DISPLAY oder übergeben Sie --display.</translation>
    </message>
    <message>
        <source>Cannot connect to the X display.</source>
        <translation>Keine Verbindung zum X-Display möglich.</translation>
    </message>
</context>
</TS>
