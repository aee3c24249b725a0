<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="60"/>
        <source>Private by design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="90"/>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="91"/>
        <source>Tidewell %1 is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="97"/>
        <source>Review update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="102"/>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="114"/>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="122"/>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="157"/>
        <source>Get in touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="163"/>
        <source>Report a Problem…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="171"/>
        <source>Suggest a Feature…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="181"/>
        <source>Couldn’t open an email draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="182"/>
        <source>You can write to %1 from any email app or webmail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="183"/>
        <source>Copy Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="184"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessStep</name>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="16"/>
        <source>Tidewell arranges windows through the desk&apos;s window manager, so it needs one that follows the EWMH standard, such as openbox, xfwm4, Mutter or KWin. It uses this for nothing else: nothing is recorded or sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="33"/>
        <source>Tidewell can arrange windows on this desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="47"/>
        <source>Start a window manager that follows EWMH, such as openbox, then choose Allow Accessibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="52"/>
        <source>Turn on Tidewell in the list, like this:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="100"/>
        <source>Come back here and choose Continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="111"/>
        <source>Allow Accessibility…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/AccessStep.qml" line="116"/>
        <source>Open Accessibility Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibilityCard</name>
    <message>
        <location filename="../src/panel/qml/AccessibilityCard.qml" line="24"/>
        <source>Let Tidewell move windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AccessibilityCard.qml" line="31"/>
        <source>It needs Accessibility access to arrange windows. Your windows are never recorded or sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AccessibilityCard.qml" line="40"/>
        <source>Allow Accessibility…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AccessibilityCard.qml" line="46"/>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AccessibilityCard.qml" line="56"/>
        <source>Set Up Tidewell…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AccessibilityCard.qml" line="63"/>
        <source>Quit Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveSceneCard</name>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="39"/>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="96"/>
        <source>Leave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="41"/>
        <source>Leave %1: windows stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="92"/>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="95"/>
        <source>Windows stay where they are. Undo brings the Scene back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="101"/>
        <source>Re-arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="104"/>
        <source>Put this Scene&apos;s windows back in their places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ActiveSceneCard.qml" line="105"/>
        <source>Re-arrange %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="25"/>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="25"/>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="33"/>
        <source>Scene switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="34"/>
        <source>Windows placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="35"/>
        <source>Time saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="41"/>
        <source>Time saved counts %1 seconds to drag and size each window by hand. It&apos;s a rough figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="48"/>
        <source>Your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="61"/>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedApps</name>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="15"/>
        <source>App rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="32"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="33"/>
        <source>Remove the rule for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="42"/>
        <source>Left alone by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="50"/>
        <source>Tiled like any other app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="50"/>
        <source>Floats, as it looks wrong stretched over a tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="53"/>
        <source>Float Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="53"/>
        <source>Tile Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="54"/>
        <source>Float %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="54"/>
        <source>Tile %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <location filename="../src/settings/qml/AdvancedPage.qml" line="106"/>
        <source>Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedPage.qml" line="117"/>
        <source>Switching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedStrip</name>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="17"/>
        <source>Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="23"/>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="24"/>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="25"/>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="41"/>
        <source>Hold Ctrl+Alt and scroll to move along the strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="76"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="77"/>
        <source>Three fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="78"/>
        <source>Four fingers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedTiling</name>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="19"/>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="40"/>
        <source>Windows arrange themselves as they open and close. A Scene set to Saved positions or Scrolling strip turns this off when you switch to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="76"/>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="91"/>
        <source>Stack in the last tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="92"/>
        <source>Float in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="99"/>
        <source>Gap: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="118"/>
        <source>Forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="119"/>
        <source>Forget learnt window sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="129"/>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="130"/>
        <source>Top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="131"/>
        <source>Bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="132"/>
        <source>Left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="133"/>
        <source>Right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="141"/>
        <source>Strip: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedWindows</name>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="17"/>
        <source>Screen modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="49"/>
        <source>No peek shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="82"/>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="89"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="90"/>
        <source>Active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="91"/>
        <source>All windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="92"/>
        <source>Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="119"/>
        <source>Width: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="129"/>
        <source>Corner radius: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="139"/>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <location filename="../src/creator/qml/AppPicker.qml" line="97"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/AppPicker.qml" line="102"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <location filename="../src/creator/qml/AppTile.qml" line="20"/>
        <source>Number %1 to launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/AppTile.qml" line="20"/>
        <source>Not in this Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <location filename="../src/settings/qml/AppearancePicker.qml" line="13"/>
        <source>Same as the desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AppearancePicker.qml" line="14"/>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AppearancePicker.qml" line="15"/>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AppearancePicker.qml" line="29"/>
        <source>Appearance: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoTilePage</name>
    <message>
        <location filename="../src/panel/qml/AutoTilePage.qml" line="23"/>
        <location filename="../src/panel/qml/AutoTilePage.qml" line="27"/>
        <source>Keep windows tiled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AutoTilePage.qml" line="52"/>
        <source>Line up this desk as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AutoTilePage.qml" line="54"/>
        <source>Line up this desk as %1. Undo puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AutoTilePage.qml" line="92"/>
        <source>%1 stacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/AutoTilePage.qml" line="134"/>
        <source>The app you were just in. Its windows stay where you put them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BadgeIconPicker</name>
    <message>
        <location filename="../src/ui/design/BadgeIconPicker.qml" line="24"/>
        <source>Change icon</source>
        <translation>Cambiar icono</translation>
    </message>
</context>
<context>
    <name>ColourWell</name>
    <message>
        <location filename="../src/settings/qml/ColourWell.qml" line="14"/>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="90"/>
        <source>Apps you pick land here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="169"/>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="178"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="209"/>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="236"/>
        <location filename="../src/creator/qml/DetailsPage.qml" line="239"/>
        <source>Capture Current Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="221"/>
        <location filename="../src/creator/qml/DetailsPage.qml" line="224"/>
        <source>Add App…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="256"/>
        <source>%1 window positions captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="316"/>
        <location filename="../src/creator/qml/DetailsPage.qml" line="322"/>
        <source>Switch here when connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="325"/>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="384"/>
        <source>Scene saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="384"/>
        <source>Scene couldn’t be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="408"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="457"/>
        <source>Create &amp; Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="449"/>
        <source>Create Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="472"/>
        <source>Switch to Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="465"/>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/DetailsPage.qml" line="497"/>
        <location filename="../src/creator/qml/DetailsPage.qml" line="501"/>
        <source>All starting points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAppsSheet</name>
    <message>
        <location filename="../src/creator/qml/EditAppsSheet.qml" line="37"/>
        <source>Tick them in the order they should open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/EditAppsSheet.qml" line="45"/>
        <location filename="../src/creator/qml/EditAppsSheet.qml" line="48"/>
        <source>Add App…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/EditAppsSheet.qml" line="96"/>
        <source>Tick at least one app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/EditAppsSheet.qml" line="103"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/EditAppsSheet.qml" line="110"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureCard</name>
    <message>
        <location filename="../src/tour/qml/FeatureCard.qml" line="11"/>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureHow</name>
    <message>
        <location filename="../src/tour/qml/FeatureHow.qml" line="35"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeatureHow.qml" line="53"/>
        <source>A key that starts off can be turned on in Settings → Shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="28"/>
        <source>All Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="55"/>
        <source>Previous feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="56"/>
        <source>Next feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="187"/>
        <source>Change Its Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="187"/>
        <source>Open Its Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureStep</name>
    <message>
        <location filename="../src/onboarding/qml/FeatureStep.qml" line="109"/>
        <source>Show these in the menu and Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="18"/>
        <source>What Tidewell can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="67"/>
        <source>Try next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="96"/>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="101"/>
        <source>Show Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="113"/>
        <source>Click one to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="118"/>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="129"/>
        <source>For the right moment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackNotice</name>
    <message>
        <location filename="../src/ui/design/FeedbackNotice.qml" line="174"/>
        <source>Dismiss notification</source>
        <translation>Descartar notificación</translation>
    </message>
</context>
<context>
    <name>FinishStep</name>
    <message>
        <location filename="../src/onboarding/qml/FinishStep.qml" line="59"/>
        <source>Another app has %1. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FinishStep.qml" line="61"/>
        <source>Your keys work. That list is every shortcut, whenever you need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FinishStep.qml" line="66"/>
        <source>Check your keys: press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FinishStep.qml" line="81"/>
        <source>to see every shortcut. Nothing moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FinishStep.qml" line="99"/>
        <source>Tidewell lives in the menu bar, with no taskbar entry. Getting started waits in its panel, a step at a time, and you can hide it whenever you like.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirstSceneStep</name>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="25"/>
        <source>Open the apps you use for one task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="31"/>
        <source>Place their windows the way you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="37"/>
        <source>Name it and capture it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="60"/>
        <source>Scene name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="66"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="86"/>
        <source>Capture Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="86"/>
        <source>Capture My Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="94"/>
        <source>Tidy My Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="101"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="109"/>
        <source>Your windows are lined up. Capture them, or Undo puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="110"/>
        <source>Want a head start? One click lines up your open windows, and Undo puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="163"/>
        <source>%1 is saved with %2 apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="164"/>
        <source>This is your desk right now. Move a window and it moves here too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/FirstSceneStep.qml" line="165"/>
        <source>No windows yet. Open an app and it shows here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <location filename="../src/panel/qml/Footer.qml" line="19"/>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/Footer.qml" line="27"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/Footer.qml" line="31"/>
        <source>Undo Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/Footer.qml" line="39"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/Footer.qml" line="51"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/Footer.qml" line="84"/>
        <source>Quit Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="53"/>
        <source>Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="99"/>
        <source>Behaviour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="105"/>
        <source>Tidewell remembers each window&apos;s place for every set of displays. Unplug a monitor and its windows pile up on the screen that&apos;s left; plug it back and they return, even for hidden apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="127"/>
        <source>Always centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="128"/>
        <source>Centre only when off screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="143"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="148"/>
        <source>Open Setup Guide…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="157"/>
        <source>Start Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="166"/>
        <source>Copy Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="171"/>
        <source>Show Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="182"/>
        <source>Shortcuts and most of Settings stay in English for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="183"/>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="184"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GettingStartedCard</name>
    <message>
        <location filename="../src/panel/qml/GettingStartedCard.qml" line="68"/>
        <source>Hide getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/GettingStartedCard.qml" line="70"/>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/GettingStartedCard.qml" line="113"/>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/GettingStartedCard.qml" line="119"/>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/GettingStartedCard.qml" line="121"/>
        <source>Skip this step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeGrid</name>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="25"/>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="26"/>
        <source>Your apps and windows for one task, a click away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="40"/>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="41"/>
        <source>Windows as columns that slide sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="55"/>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="56"/>
        <source>Every window tiled as it opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="73"/>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/HomeGrid.qml" line="74"/>
        <source>One window, everything else out of the way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <location filename="../src/ui/design/InfoButton.qml" line="16"/>
        <source>More about %1</source>
        <translation>Más sobre %1</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <location filename="../src/entry/Intents.cpp" line="20"/>
        <source>Tidewell isn&apos;t ready yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroMonitor</name>
    <message>
        <location filename="../src/tour/qml/IntroMonitor.qml" line="21"/>
        <source>Windows on both screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroMonitor.qml" line="21"/>
        <source>Unplugged: all on the laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroMonitor.qml" line="22"/>
        <source>Plugged back: every window where it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <location filename="../src/tour/qml/IntroScene.qml" line="13"/>
        <source>Its apps open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroScene.qml" line="14"/>
        <source>Anything not running starts by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroScene.qml" line="15"/>
        <source>Windows land where you left them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroScene.qml" line="16"/>
        <source>Move one and the Scene remembers when you leave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroScene.qml" line="17"/>
        <source>The rest gets out of the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroScene.qml" line="18"/>
        <source>Other apps hide. They never quit, and nothing is lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroSwitching</name>
    <message>
        <location filename="../src/tour/qml/IntroSwitching.qml" line="83"/>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroTrust</name>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="14"/>
        <source>You go first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="15"/>
        <source>Tidewell leaves your windows alone until your first switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="16"/>
        <source>Undo any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="17"/>
        <source>Press %1 and every window goes back to where it just was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="18"/>
        <source>One click and every window goes back to where it just was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="19"/>
        <source>Stays on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/IntroTrust.qml" line="20"/>
        <source>No account and no tracking. Your windows are never recorded or sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <location filename="../src/onboarding/qml/LanguageMenu.qml" line="20"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/LanguageMenu.qml" line="101"/>
        <source>Shortcuts and most of Settings stay in English for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/LanguageMenu.qml" line="112"/>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/LanguageMenu.qml" line="117"/>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <location filename="../src/ui/design/LaunchAtLoginToggle.qml" line="15"/>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LayoutCard</name>
    <message>
        <location filename="../src/settings/qml/LayoutCard.qml" line="33"/>
        <source>Apps you open later stay where they open instead of joining the tiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/LayoutCard.qml" line="69"/>
        <source>Edit Apps…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiftCard</name>
    <message>
        <location filename="../src/panel/qml/LiftCard.qml" line="23"/>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <location filename="../src/engine/LoginItem.cpp" line="12"/>
        <source>Launch at login couldn&apos;t be changed: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakeItYoursStep</name>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="41"/>
        <source>A few choices to start with. Change any of them later in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="49"/>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="56"/>
        <source>Shortcuts start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="50"/>
        <source>Changes your main shortcuts all at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="62"/>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="69"/>
        <source>Highlight the active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="63"/>
        <source>So you always know where you&apos;re typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="66"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="66"/>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="66"/>
        <source>Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="100"/>
        <source>Tile windows as they open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="115"/>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="123"/>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="119"/>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="119"/>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="119"/>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="119"/>
        <source>Main + side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="177"/>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="184"/>
        <source>Windows per screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="178"/>
        <source>Past this, new windows stack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MakeItYoursStep.qml" line="181"/>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarHint</name>
    <message>
        <location filename="../src/onboarding/qml/MenuBarHint.qml" line="57"/>
        <source>Tidewell lives here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/MenuBarHint.qml" line="65"/>
        <source>Click it any time to switch Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewSceneRow</name>
    <message>
        <location filename="../src/settings/qml/NewSceneRow.qml" line="14"/>
        <location filename="../src/settings/qml/NewSceneRow.qml" line="47"/>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoShortcuts</name>
    <message>
        <location filename="../src/platform/linux/DeskColorScheme.cpp" line="107"/>
        <source>this desk has no Shortcuts app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NowCard</name>
    <message>
        <location filename="../src/panel/qml/NowCard.qml" line="108"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/NowCard.qml" line="119"/>
        <source>Resume Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/NowCard.qml" line="119"/>
        <source>Pause Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingIntro</name>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="20"/>
        <source>A Scene is a desk you can come back to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="21"/>
        <source>Your apps, where you put them, and nothing else in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="23"/>
        <source>Unplug your monitor. Plug it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="17"/>
        <source>One key. Your whole desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="18"/>
        <source>Each kind of work gets its own desk. Press a key and your computer changes over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="24"/>
        <source>The desk moves your windows to the laptop and doesn&apos;t always put them back. Tidewell does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="26"/>
        <source>Nothing moves until you say so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="27"/>
        <source>You stay in charge of your desk from the first switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="114"/>
        <source>Skip Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="192"/>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="211"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="220"/>
        <source>Set Up Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/OnboardingIntro.qml" line="220"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="131"/>
        <source>Step %1 of %2: %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="133"/>
        <source>, done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="133"/>
        <source>, current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="195"/>
        <source>See the Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="202"/>
        <source>Skip Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="207"/>
        <source>Tidewell starts now. You can come back to this from the menu bar or Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="232"/>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="294"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="301"/>
        <source>Skip This Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="309"/>
        <source>Start Using Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="309"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="350"/>
        <source>Click one to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/OnboardingView.qml" line="360"/>
        <source>You won&apos;t need these today. Each one is here when you do.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpensWithCard</name>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="21"/>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="46"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="22"/>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="47"/>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="32"/>
        <source>Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="33"/>
        <source>Add Files or Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="60"/>
        <source>https://… or a copied Notes link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="61"/>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="73"/>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="84"/>
        <source>Pin Selected Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="116"/>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="123"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <location filename="../src/panel/qml/PageFrame.qml" line="12"/>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/PageFrame.qml" line="12"/>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/PageFrame.qml" line="13"/>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/PageFrame.qml" line="13"/>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/PageFrame.qml" line="35"/>
        <location filename="../src/panel/qml/PageFrame.qml" line="36"/>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelModel</name>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="41"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="42"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="43"/>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="44"/>
        <source>Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="45"/>
        <source>Full width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="46"/>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="56"/>
        <source>Focus mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="57"/>
        <source>The front window fills its screen. Again puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="58"/>
        <source>Clean Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="59"/>
        <source>The same, over a plain backdrop, for sharing your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="61"/>
        <source>No peek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="62"/>
        <source>Every window but the one you point at goes dim.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseCard</name>
    <message>
        <location filename="../src/settings/qml/PauseCard.qml" line="42"/>
        <source>Tidewell is paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/PauseCard.qml" line="42"/>
        <source>Tidewell is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/PauseCard.qml" line="50"/>
        <source>Shortcuts, the strip and monitor memory are off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/PauseCard.qml" line="70"/>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/PauseCard.qml" line="70"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PausedBadge</name>
    <message>
        <location filename="../src/panel/qml/PausedBadge.qml" line="25"/>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <location filename="../src/settings/qml/PlaceholderPage.qml" line="14"/>
        <source>This page comes in a later version of Tidewell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="27"/>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="34"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="64"/>
        <source>Open localhost port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="80"/>
        <source>local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEditorView</name>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="59"/>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="62"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="94"/>
        <source>Capture Current Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="107"/>
        <source>Replaces this Scene&apos;s apps and window positions for the displays connected now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="147"/>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="153"/>
        <source>Opens with the Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="159"/>
        <source>When switching here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="165"/>
        <source>System while this Scene is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="171"/>
        <source>Code project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="177"/>
        <source>Keep or share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="185"/>
        <source>Restore Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="185"/>
        <source>Archive Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="195"/>
        <source>Export Scene…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="208"/>
        <source>Delete Scene…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="220"/>
        <source>Delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="221"/>
        <source>Its apps stay open. This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="222"/>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="223"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneRow</name>
    <message>
        <location filename="../src/panel/qml/SceneRow.qml" line="16"/>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/SceneRow.qml" line="17"/>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <location filename="../src/panel/qml/ScenesPage.qml" line="78"/>
        <source>No Scenes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ScenesPage.qml" line="84"/>
        <source>A Scene opens your apps and puts their windows where you like them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/ScenesPage.qml" line="93"/>
        <source>Make a Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ScenesPage.qml" line="73"/>
        <source>Import Scene…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <location filename="../src/settings/qml/SearchPage.qml" line="14"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SearchPage.qml" line="29"/>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SearchPage.qml" line="45"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <location filename="../src/settings/qml/SetupPage.qml" line="70"/>
        <source>Your desk is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SetupPage.qml" line="71"/>
        <source>%1 to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SetupPage.qml" line="78"/>
        <source>%1 of %2 settings are as Tidewell needs. These tick by themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SetupPage.qml" line="98"/>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SetupPage.qml" line="108"/>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SetupPage.qml" line="108"/>
        <source>Needs a change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <location filename="../src/settings/qml/ShortcutRecorder.qml" line="16"/>
        <source>Activate, then press the new keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutSheetView</name>
    <message>
        <location filename="../src/pickers/qml/ShortcutSheetView.qml" line="54"/>
        <source>Tidewell shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/qml/ShortcutSheetView.qml" line="106"/>
        <source>Change any of them in Settings → Shortcuts. Press Esc to close.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsPage</name>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="22"/>
        <source>Shortcuts start once Tidewell is running on this desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="36"/>
        <source>Shortcuts start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="54"/>
        <source>Click a shortcut, then press the new keys. Backspace turns it off, Esc keeps it as it was. A shortcut already used here moves to the new action. If one does nothing, or another app reacts too, that app uses the same keys: pick others or change the prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="65"/>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="130"/>
        <source>Restore Default Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="137"/>
        <source>Use Vim Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="144"/>
        <source>Import from Rectangle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="157"/>
        <source>Vim keys: Ctrl+Alt+H and Ctrl+Alt+L move along the strip, Ctrl+Alt+J stacks, Ctrl+Alt+K changes the width, Ctrl+Alt+U undoes. Add Super to H or L to move a window between displays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="179"/>
        <source>Tidewell gets the key only once the other lets it go; until then it shows as taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="180"/>
        <source>Use Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="181"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../src/settings/qml/Sidebar.qml" line="64"/>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/Sidebar.qml" line="70"/>
        <source>Search settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarRow</name>
    <message>
        <location filename="../src/settings/qml/SidebarRow.qml" line="17"/>
        <source>%1, %2 to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SidebarRow.qml" line="86"/>
        <source>%1 desk settings to change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="28"/>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="36"/>
        <source>A Scene opens your apps and puts every window back where it belongs, with one key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="89"/>
        <source>Save this desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="100"/>
        <source>Open and place the windows you want, and they&apos;ll show here, ready to capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="110"/>
        <location filename="../src/creator/qml/StartPage.qml" line="119"/>
        <source>Capture My Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="136"/>
        <source>Or start from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="150"/>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/StartPage.qml" line="182"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepperRow</name>
    <message>
        <location filename="../src/settings/qml/StepperRow.qml" line="22"/>
        <source>Decrease %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/StepperRow.qml" line="29"/>
        <source>Increase %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StripPage</name>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="35"/>
        <location filename="../src/panel/qml/StripPage.qml" line="39"/>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="48"/>
        <source>Windows line up as columns that run off the screen. Undo puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="60"/>
        <source>Swipe on the trackpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="70"/>
        <source>The desktop may move between workspaces with one of these; pick the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="75"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="75"/>
        <source>Three fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="76"/>
        <source>Four fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="112"/>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/qml/StripPage.qml" line="166"/>
        <source>Set the strip&apos;s keys in Settings → Shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchingCard</name>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="29"/>
        <source>Finish the invoice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="45"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="50"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="51"/>
        <source>Remove switch at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="61"/>
        <source>Add a Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="71"/>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="72"/>
        <source>Wait for a pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="73"/>
        <source>Ask first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="81"/>
        <source>Playlist name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="89"/>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="96"/>
        <source>Shortcut name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemCard</name>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="31"/>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="32"/>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="33"/>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <location filename="../src/creator/qml/TemplateCard.qml" line="14"/>
        <source>Start from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/qml/TemplateCard.qml" line="14"/>
        <source>Start blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="62"/>
        <source>Runs on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="63"/>
        <source>No account and no cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="66"/>
        <source>Doesn&apos;t record what&apos;s on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="67"/>
        <source>It moves windows without reading what&apos;s in them. Browser tabs are read only when you capture a Scene, and the support log has no window titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="71"/>
        <source>No tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="74"/>
        <source>The update check is the only thing Tidewell sends, and nothing else leaves this computer unless you email support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="76"/>
        <source>Tidewell sends nothing, and nothing leaves this computer unless you email support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="77"/>
        <source>Tidewell sends nothing, and nothing leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="105"/>
        <source>Check for updates every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="111"/>
        <source>Check now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="159"/>
        <source>Report a problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="160"/>
        <source>Copy Diagnostics in General, then paste it into the email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AboutPage.qml" line="168"/>
        <source>Suggest a feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="51"/>
        <source>Count activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="52"/>
        <source>Numbers only, kept on this computer. Never app names or window titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="57"/>
        <source>Reset activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ActivityPage.qml" line="58"/>
        <source>Start every count again from zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="20"/>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedApps.qml" line="21"/>
        <source>Set one for the front app from the menu: Rule for….</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedPage.qml" line="110"/>
        <source>Switch Scene when focusing an app from another Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedPage.qml" line="111"/>
        <source>Alt+Tab to an app that only another Scene has, and Tidewell switches to that Scene. The file manager never switches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedPage.qml" line="122"/>
        <source>Esc shows the screen again. A soft sound plays when the Scene is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedPage.qml" line="121"/>
        <source>Blur the screens while a Scene opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="21"/>
        <source>Strip animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="73"/>
        <source>Swipe the strip on the trackpad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedStrip.qml" line="74"/>
        <source>The desk may use one of these for its own gestures, such as changing workspaces; pick the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="39"/>
        <location filename="../src/model/DeskScene.cpp" line="425"/>
        <location filename="../src/tour/FeatureTable.cpp" line="150"/>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="46"/>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="53"/>
        <source>Windows per screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="61"/>
        <location filename="../src/tour/FeatureTable.cpp" line="193"/>
        <source>Hover bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="62"/>
        <source>Rest the pointer on the top middle of the active window for its stack and quick actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="68"/>
        <source>Snap to Screen Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="80"/>
        <source>Main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="81"/>
        <source>Main + side, Main on top and Centre focus. Drag its shared edge to change it, or give it keys in Shortcuts → Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="88"/>
        <source>When a screen is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="89"/>
        <source>The hover bar shows a tile&apos;s stack; Shortcuts → Windows has a key for the next stacked window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="108"/>
        <source>Swap tiles only with Super held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="109"/>
        <source>A plain drag then puts the window back, so nothing moves by accident.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="114"/>
        <source>Learnt window sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="115"/>
        <source>An app that won&apos;t fit its tile floats, and Tidewell remembers its size. Forget them if an app now fits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="126"/>
        <source>Keep free on every screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedTiling.qml" line="127"/>
        <source>For another dock or bar such as SketchyBar. Each display can have its own in the Displays menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="20"/>
        <source>Focus mode and Clean Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="21"/>
        <source>Focus mode fills the screen with one window; Clean Space does that on a plain background for screen sharing. Both are on the panel&apos;s Focus page; doing it again puts everything back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="37"/>
        <source>No peek shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="40"/>
        <source>No peek dims every window but the one you point at, or the front one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="87"/>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="109"/>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="143"/>
        <source>Focus follows mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="144"/>
        <source>Resting the pointer on a window brings it forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="150"/>
        <source>Mouse follows focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/AdvancedWindows.qml" line="151"/>
        <source>A window that takes focus brings the pointer to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="142"/>
        <location filename="../src/settings/qml/GeneralPage.qml" line="135"/>
        <source>Show advanced features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/FeaturesPage.qml" line="143"/>
        <source>Turns on the Advanced page and the extra menus, where these are set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="69"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="70"/>
        <source>The welcome window, the menu bar panel and the features page so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="103"/>
        <source>Put windows back when a monitor connects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="104"/>
        <source>Every window goes back where it was on that set of displays, also after sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="111"/>
        <source>Show the sorn when switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="112"/>
        <source>Switching again within 30 seconds plays a shorter one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="118"/>
        <source>Show in taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="125"/>
        <location filename="../src/model/DeskScene.cpp" line="428"/>
        <location filename="../src/tour/FeatureTable.cpp" line="106"/>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="136"/>
        <source>Auto-tile, screen modes, schedules, Scene extras and more shortcuts, in an Advanced tab and the menu. Everything there starts off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="145"/>
        <source>Setup guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="153"/>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="154"/>
        <source>One thing to try at a time, in the menu bar panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="162"/>
        <source>Support log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/GeneralPage.qml" line="163"/>
        <source>The log holds switches, display changes and problems, with no window titles. Paste it into a support email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/LayoutCard.qml" line="32"/>
        <source>Only tile this Scene&apos;s apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/LayoutCard.qml" line="39"/>
        <source>Switch here when connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/LayoutCard.qml" line="46"/>
        <location filename="../src/settings/AdvancedPage.cpp" line="44"/>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="29"/>
        <source>Files and folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="55"/>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="81"/>
        <source>Mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="90"/>
        <source>Browser tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="91"/>
        <source>Capture also saves the open tabs of Firefox and LibreWolf. They reopen when switching launches that browser. Other browsers open without their tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="102"/>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/OpensWithCard.qml" line="103"/>
        <source>Undo Layout puts a picture back, but not a moving wallpaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="14"/>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="44"/>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="51"/>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="57"/>
        <source>Open localhost port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="71"/>
        <source>Start the dev server with Runnelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="72"/>
        <source>Runnelo starts the stack you saved for this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="78"/>
        <source>Envarro .env profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ProjectCard.qml" line="79"/>
        <source>Envarro asks for your password or fingerprint before a protected profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="180"/>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="181"/>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="182"/>
        <source>An archived Scene keeps its layout but leaves the menu, the switcher, its number shortcut and every trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="191"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SceneEditorView.qml" line="192"/>
        <source>Saves this Scene as a file you can import on another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="32"/>
        <source>Shortcuts start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="33"/>
        <source>Moves every shortcut with these keys at once. The hold switcher&apos;s key stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/ShortcutsPage.qml" line="46"/>
        <source>See them all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/StripPresetsField.qml" line="30"/>
        <source>Strip column widths (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="28"/>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="58"/>
        <source>Time of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="69"/>
        <source>At those times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="80"/>
        <source>Play a playlist in the media player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="87"/>
        <source>Run Shortcut on switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="88"/>
        <source>For Presenting, make Shortcuts that turn Do Not Disturb on and off, and put their names here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SwitchingCard.qml" line="95"/>
        <source>Run Shortcut on leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="15"/>
        <source>Sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="22"/>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="29"/>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="40"/>
        <source>Hide desktop icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/qml/SystemCard.qml" line="46"/>
        <source>Blur windows behind the one you&apos;re in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="113"/>
        <source>What it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="126"/>
        <source>When to use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="139"/>
        <source>How to use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/qml/FeaturePage.qml" line="152"/>
        <source>Good to know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Appearance.cpp" line="28"/>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Appearance.cpp" line="30"/>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Appearance.cpp" line="34"/>
        <location filename="../src/onboarding/LanguageChoice.cpp" line="36"/>
        <source>Same as the desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/SwitchCoordinator.cpp" line="97"/>
        <source>%1 · Windows in place: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="31"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="32"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="34"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="35"/>
        <source>switching apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="37"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="39"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="66"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="95"/>
        <source>switching an app&apos;s windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="41"/>
        <source>moving between the desk&apos;s panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="42"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="96"/>
        <source>running a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="44"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="99"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="169"/>
        <source>the window menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="46"/>
        <source>showing the apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="48"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="50"/>
        <source>switching input sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="51"/>
        <source>the notification list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="52"/>
        <source>hiding a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="53"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="54"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="55"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="56"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="77"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="78"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="79"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="80"/>
        <source>tiling a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="58"/>
        <source>moving a workspace left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="60"/>
        <source>moving a workspace right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="62"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="64"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="91"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="93"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="138"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="140"/>
        <source>switching windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="68"/>
        <source>switching activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="69"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="70"/>
        <source>KRunner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="76"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="103"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="165"/>
        <source>showing the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="82"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="84"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="86"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="88"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="161"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="162"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="163"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="164"/>
        <source>moving to a desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="90"/>
        <source>closing an app by force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="97"/>
        <source>finding an app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="105"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="171"/>
        <source>opening a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="107"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="109"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="111"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="113"/>
        <source>moving between workspaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="115"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="117"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="119"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="121"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="123"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="125"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="127"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="129"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="131"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="133"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="135"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="137"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="173"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="174"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="175"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="176"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="177"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="178"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="179"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="180"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="181"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="182"/>
        <source>moving to a workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="142"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="144"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="146"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="148"/>
        <source>moving between desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="151"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="154"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="157"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="160"/>
        <source>sending a window to another desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="168"/>
        <source>sending a window to the back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="170"/>
        <source>the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="172"/>
        <source>the launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="184"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="186"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="188"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="190"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="192"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="194"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="196"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="198"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="200"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="202"/>
        <source>moving a window to a workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="203"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="204"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="205"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="206"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="207"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="208"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="209"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="210"/>
        <source>moving the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="212"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="214"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="216"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="218"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="220"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="222"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="224"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="226"/>
        <source>moving a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="230"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="231"/>
        <source>splitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="232"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="233"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="234"/>
        <source>changing the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="235"/>
        <source>resizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="236"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="238"/>
        <source>floating windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="45"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="74"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="101"/>
        <source>locking the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="229"/>
        <source>full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/KeyboardWorld.cpp" line="43"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="72"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="98"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="166"/>
        <location filename="../src/input/KeyboardWorld.cpp" line="228"/>
        <source>closing a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="36"/>
        <source>Scene switcher (hold, tap for last Scene)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="37"/>
        <location filename="../src/tour/FeatureTable.cpp" line="70"/>
        <source>Undo Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="38"/>
        <source>Move window to next display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="39"/>
        <source>Move window to previous display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="49"/>
        <source>Strip: focus column left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="50"/>
        <source>Strip: focus column right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="51"/>
        <source>Strip: next column width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="52"/>
        <source>Strip: stack or unstack window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="53"/>
        <source>Switch window in this Scene (hold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="54"/>
        <source>Stash window at the screen edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="55"/>
        <source>Focus mode (again puts everything back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="56"/>
        <source>Clean Space for screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="57"/>
        <source>No peek: blur every other window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="58"/>
        <source>Bring the next stacked window forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="59"/>
        <source>Main window bigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="60"/>
        <source>Main window smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="61"/>
        <source>Main window back to its size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="62"/>
        <source>Turn Tidewell on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="63"/>
        <source>Strip: full width (again goes back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="64"/>
        <source>Strip: centre this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="65"/>
        <source>Strip: column wider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="66"/>
        <source>Strip: column narrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="67"/>
        <source>Strip: stack into the right column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="68"/>
        <source>Strip: pop window out to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="69"/>
        <source>Strip: pop window out to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="70"/>
        <source>Strip: move window up the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="71"/>
        <source>Strip: move window down the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="72"/>
        <source>Strip: window taller in its stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="73"/>
        <source>Strip: window shorter in its stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="74"/>
        <source>Strip: equal heights in the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="75"/>
        <source>Strip: move column left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="76"/>
        <source>Strip: move column right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="77"/>
        <source>Strip: first window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="78"/>
        <source>Strip: last window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="79"/>
        <source>Show every shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/input/ShortcutModel.cpp" line="80"/>
        <source>Leave the Scene (windows stay where they are)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="306"/>
        <source>sets of displays past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="312"/>
        <source>window places past %1 for one set of displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="323"/>
        <source>files past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="331"/>
        <source>browsers past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="335"/>
        <source>tabs past %1 for one browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="345"/>
        <source>the note past %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="366"/>
        <source>links past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="422"/>
        <source>Saved positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="432"/>
        <source>%1 app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="433"/>
        <source>%1 apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/DeskScene.cpp" line="435"/>
        <source>asleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/LanguageChoice.cpp" line="52"/>
        <source>Reopen Tidewell in %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/LanguageChoice.cpp" line="53"/>
        <source>Reopen Tidewell in the desk&apos;s language?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/LanguageChoice.cpp" line="90"/>
        <source>Tidewell couldn&apos;t reopen. The language applies the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/FloatingNotices.cpp" line="50"/>
        <source>Scene restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/FloatingNotices.cpp" line="61"/>
        <source>Window arrangement failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/FloatingNotices.cpp" line="62"/>
        <source>Open Tidewell in the menu bar to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/FloatingNotices.cpp" line="102"/>
        <source>Scene arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/FloatingNotices.cpp" line="103"/>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/PickerRules.cpp" line="129"/>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/schedule/ScheduledSwitches.cpp" line="29"/>
        <source>Switch to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/schedule/ScheduledSwitches.cpp" line="30"/>
        <source>It&apos;s time for this Scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/schedule/ScheduledSwitches.cpp" line="31"/>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/schedule/ScheduledSwitches.cpp" line="31"/>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="42"/>
        <source>Tiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="43"/>
        <source>How auto-tile lays windows out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="45"/>
        <source>Which apps tile, and which are left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="46"/>
        <source>Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="47"/>
        <source>How the scrolling strip moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="48"/>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="49"/>
        <source>Screen modes, borders and the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="50"/>
        <source>Switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="51"/>
        <source>What happens around a Scene switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="148"/>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="148"/>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="149"/>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="149"/>
        <source>Main + side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="150"/>
        <source>Main on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="150"/>
        <source>Three columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="151"/>
        <source>Four columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="151"/>
        <source>Centre focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="38"/>
        <source>What it can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="40"/>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="42"/>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="44"/>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="47"/>
        <source>Desk Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="49"/>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="51"/>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsPages.cpp" line="53"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="9"/>
        <source>A window manager that follows EWMH runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="10"/>
        <source>Start openbox, xfwm4, KWin, Mutter or another EWMH window manager; without one Tidewell can&apos;t move any window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="13"/>
        <source>A compositing manager runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="14"/>
        <source>Start picom or xcompmgr, or turn on your desktop&apos;s compositing; No peek and the border glow need one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="17"/>
        <source>A tray holds Tidewell&apos;s icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="18"/>
        <source>Add a system tray or status area to your panel, or Tidewell&apos;s icon has nowhere to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="21"/>
        <source>Desktop edge tiling is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SetupChecks.cpp" line="22"/>
        <source>Turn off tiling of windows dragged to a screen edge in your window manager&apos;s settings; it moves windows itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSleep.cpp" line="61"/>
        <source>%1 didn&apos;t quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="24"/>
        <source>Switch Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="25"/>
        <source>One key opens a Scene&apos;s apps, puts their windows back and hides the rest. Leave it and the windows stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="32"/>
        <source>Click Tidewell in the menu bar, open Scenes and choose one. Click the Scene that&apos;s on, or Stop, to leave it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="40"/>
        <source>When you move between kinds of work, like coding, writing and calls, and want the right apps and windows for each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="44"/>
        <source>Apps a Scene doesn&apos;t use are hidden, not quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="45"/>
        <source>A Scene can also open its browser tabs, files and a note. Set them in Settings → Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="50"/>
        <source>Hold to pick a Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="51"/>
        <source>Hold the keys to see every Scene, tap to move along, let go to switch. A quick tap goes back to the last one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="58"/>
        <source>The menu bar panel shows the same Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="63"/>
        <source>When you have more Scenes than keys you remember, or go back and forth between two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="65"/>
        <source>Scenes come in their Settings → Scenes order. Drag them there to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="71"/>
        <source>Every window goes back to where it just was, up to ten steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="75"/>
        <source>Click Undo in the menu bar panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="81"/>
        <source>When a switch or a layout put windows somewhere you didn&apos;t want them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="82"/>
        <source>Press it again to go back one more step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="86"/>
        <source>Monitor memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="88"/>
        <source>Unplug a monitor and plug it back: every window returns to where it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="92"/>
        <source>Nothing to press. Turn it off in Settings → General.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="99"/>
        <source>Each set of displays is remembered on its own, so home and office keep their own layouts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="101"/>
        <source>Hidden and minimised windows, and windows on other desktops, are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="107"/>
        <source>Windows line up as columns that run off the screen. Move along them and nothing shrinks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="112"/>
        <source>Open Scrolling strip in the menu bar panel and turn it on, or choose Scrolling strip when you make a Scene. Swipe it with three or four fingers once that is on, on the same page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="120"/>
        <source>When many windows are open on one screen and you want each one full height and easy to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="123"/>
        <source>Each column keeps its own width. The width key steps through the widths set in Settings → Advanced → Strip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="128"/>
        <source>Columns off the screen wait at its edge, so you can see what&apos;s next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="132"/>
        <source>Every shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="134"/>
        <source>See all your shortcuts over any app, with the keys you&apos;ve set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="138"/>
        <source>Settings → Shortcuts lists them too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="143"/>
        <source>When you forget a key, or want to see what you can do from where you are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="145"/>
        <source>It shows the keys you&apos;ve set, including any you changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="151"/>
        <source>Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="156"/>
        <source>Open Auto-tile in the menu bar panel, then drag one window onto another to swap them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="162"/>
        <source>When you want windows tidy without dragging them, with many of them on screen at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="97"/>
        <source>When you plug this computer into a monitor or dock, or a monitor sleeps and wakes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="146"/>
        <source>Press Esc to close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="164"/>
        <source>Drag one window onto another to swap them. Hold Shift while dragging for drop zones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="166"/>
        <source>In Main + side, the bigger and smaller keys change the main window&apos;s share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="168"/>
        <source>Keep an app out of tiling with an app rule in Settings → Advanced → Apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="173"/>
        <source>Stacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="174"/>
        <source>On a full screen, new windows wait behind a tile instead of shrinking the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="180"/>
        <source>Rest on the handle above a window and pick from the hover bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="186"/>
        <source>When more windows are open than fit comfortably on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="188"/>
        <source>Set how many windows fit on a screen in Settings → Advanced → Tiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="189"/>
        <source>The keys bring the next window in the stack forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="194"/>
        <source>Rest the pointer on the handle above a tiled window for its stack and quick actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="199"/>
        <source>Point at the top middle of the active window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="204"/>
        <source>When you want to make a window the main one, float it or focus on it without remembering keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="207"/>
        <source>It shows only on tiled windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="208"/>
        <source>Turn it off in Settings → Advanced → Tiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="212"/>
        <source>Focus mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="213"/>
        <source>One window fills the screen. Press again to put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="218"/>
        <source>Open Focus in the menu bar panel, or choose Focus on the hover bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="224"/>
        <source>When you need one thing on screen: writing, reading or a call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="225"/>
        <source>The other windows stay where they were and come back when you press again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="230"/>
        <source>No peek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="231"/>
        <source>Every window but the one you point at blurs, so nobody reads over your shoulder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="236"/>
        <location filename="../src/tour/FeatureTable.cpp" line="255"/>
        <source>Open Focus in the menu bar panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="242"/>
        <source>When you work in public, like on a train or in a café, or share a desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="244"/>
        <source>The window under the pointer stays sharp. Point at another to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="245"/>
        <source>Press again to turn it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="249"/>
        <source>Clean Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="251"/>
        <source>A plain background behind one window, for sharing or presenting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="260"/>
        <source>When you share your screen or present, and the rest of your desk shouldn&apos;t be seen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="262"/>
        <source>Press again to put the window back where it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="266"/>
        <source>Stash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="268"/>
        <source>Tuck a window at the screen&apos;s edge. Point at the sliver to peek at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="272"/>
        <location filename="../src/tour/FeatureTable.cpp" line="292"/>
        <source>Only from the keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="277"/>
        <source>When you want a window close at hand, like a chat or music, without it taking up room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="279"/>
        <source>Point at the sliver at the screen&apos;s edge to peek. Move away and it tucks back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="282"/>
        <source>Press the keys again with that window in front to bring it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="286"/>
        <source>Window switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="287"/>
        <source>Hold the keys to see this Scene&apos;s windows on a map, and let go to raise one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="297"/>
        <source>When a Scene has several windows and you want to jump to one by where it sits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="299"/>
        <source>Only this Scene&apos;s windows are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="301"/>
        <source>Keep holding and tap to move along. Let go to raise the one picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="305"/>
        <source>Move between displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="307"/>
        <source>Send a window to the next display. It keeps its place on the new screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="311"/>
        <source>Drag it to the other screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="316"/>
        <source>When you have more than one display and want a window on the other one quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/FeatureTable.cpp" line="318"/>
        <source>The window keeps its place and size on the new screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/tour/TourModel.cpp" line="86"/>
        <source>Preview: %1 windows in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/ScenePicker.cpp" line="87"/>
        <source>Scene picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/ShortcutSheet.cpp" line="35"/>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/Sorn.cpp" line="90"/>
        <source>Scene switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/SwitchFeedback.cpp" line="40"/>
        <source>Opening the Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/pickers/WindowPicker.cpp" line="92"/>
        <source>Window picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="69"/>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="70"/>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="71"/>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="72"/>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="73"/>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="74"/>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="75"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="76"/>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="77"/>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="108"/>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="109"/>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="110"/>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="111"/>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/engine/Shortcut.cpp" line="119"/>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneStore.cpp" line="167"/>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TryStep</name>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="26"/>
        <source>Move a few windows around or hide an app. Go ahead, it&apos;s safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="33"/>
        <source>Switch to %1. Everything goes back to how you saved it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="39"/>
        <source>Undo it if you like, and the windows return to where they just were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="57"/>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="64"/>
        <source>Undo the Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="76"/>
        <source>Next time, press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/qml/TryStep.qml" line="88"/>
        <source>or pick it in the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPickerView</name>
    <message>
        <location filename="../src/pickers/qml/WindowPickerView.qml" line="94"/>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tidewell</name>
    <message>
        <location filename="../src/app/Startup.cpp" line="68"/>
        <source>Window manager of Scenes and auto-tiling, for X11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="70"/>
        <source>Show this help and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="72"/>
        <source>Show the version and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="74"/>
        <source>The X display to manage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="78"/>
        <source>Turn auto-tiling on; it stays on (stored) until turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="81"/>
        <source>Turn auto-tiling off; it stays off (stored) until turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="83"/>
        <source>Turn the scrolling strip on at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="86"/>
        <source>Wait for the copy with this process id to end (a relaunch).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="89"/>
        <source>Open the New Scene window at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="93"/>
        <source>A tidewell:// link or a Scene file, handed to the running copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="101"/>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="111"/>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="131"/>
        <source>--auto-tile and --no-auto-tile cannot both be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="141"/>
        <source>--after needs a process id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="162"/>
        <source>Cannot connect to the X display &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="168"/>
        <source>The X display &quot;%1&quot; has no such screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="185"/>
        <source>The connection to the X display &quot;%1&quot; broke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Startup.cpp" line="187"/>
        <source>No EWMH window manager runs on the X display &quot;%1&quot; (start one such as openbox, xfwm4, KWin or Mutter first).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw</name>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="25"/>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="27"/>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="29"/>
        <source>Ultrawide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="37"/>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="39"/>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="41"/>
        <source>Laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="62"/>
        <source>, 32 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="84"/>
        <source>Tile Windows Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="87"/>
        <source>Detect (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="92"/>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="95"/>
        <source>Same as Layout menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="99"/>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="101"/>
        <source>Same as every screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="108"/>
        <source>Keep Edge Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="112"/>
        <location filename="../src/app/MoreMenu.cpp" line="210"/>
        <location filename="../src/settings/SceneEditor.cpp" line="63"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="112"/>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="112"/>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="116"/>
        <source>Virtual Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="118"/>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="121"/>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="123"/>
        <source>Max Window Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="181"/>
        <source>Display </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="189"/>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="193"/>
        <source>Snap to Screen Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="194"/>
        <source>Hold Shift while dragging for drop zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="195"/>
        <source>Layout: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="195"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="209"/>
        <source>Rule for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="211"/>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="213"/>
        <source>Leave Alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="215"/>
        <source>Keep in This Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="225"/>
        <location filename="../src/app/MoreMenu.cpp" line="227"/>
        <source>Move window to next display: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="229"/>
        <source>Move window to previous display: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="231"/>
        <source>Move window to next display: no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="241"/>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="249"/>
        <source>Quits its apps to free memory; tabs are saved first. Switching to it wakes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="258"/>
        <source>Sleep Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/MoreMenu.cpp" line="264"/>
        <source>Quit Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/PerformAction.cpp" line="64"/>
        <source>Tidewell is paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/PerformAction.cpp" line="68"/>
        <source> is archived. Restore it in Settings → Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/PerformAction.cpp" line="71"/>
        <source>That Scene was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="29"/>
        <source>This Scene can&apos;t be added right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="30"/>
        <source>Tidewell couldn&apos;t read your Scenes, so it isn&apos;t changing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="42"/>
        <source>That Scene is from a newer Tidewell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="43"/>
        <source>Update Tidewell to import it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="48"/>
        <location filename="../src/entry/SceneImport.cpp" line="79"/>
        <source>That file isn&apos;t a Tidewell Scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="55"/>
        <source>This Scene couldn&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="56"/>
        <source>Check that Tidewell can write its Scenes, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="61"/>
        <source> is now one of your Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="65"/>
        <source>It held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/entry/SceneImport.cpp" line="69"/>
        <source>Its switch times and the Shortcuts it ran on switching and leaving were left out; set them again in the Scene editor if you want them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="80"/>
        <source>Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="80"/>
        <source>60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="81"/>
        <source>Two-thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="83"/>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="38"/>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="43"/>
        <source>Display %1, %2 × %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="47"/>
        <source>A display not connected now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="52"/>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="58"/>
        <source>A device not connected now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="69"/>
        <source> (not installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="78"/>
        <source>None saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="79"/>
        <source> tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="79"/>
        <source> tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="31"/>
        <source>Import Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="32"/>
        <source>Tidewell Scenes (*.tidewell *.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="36"/>
        <source>Export Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="41"/>
        <source>Add Files or Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="48"/>
        <source>Choose a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="48"/>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="52"/>
        <source>Choose the Project Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="81"/>
        <source>switch at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="83"/>
        <source> (wait for a pause)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="85"/>
        <source> (ask first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="88"/>
        <source>run “%1” on switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="89"/>
        <source>run “%1” on leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="91"/>
        <source>Left out when this Scene was imported, so nothing runs by itself: %1. Set them again here if you want them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="51"/>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="58"/>
        <source>Under 1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="59"/>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="21"/>
        <source>%1 uses %2 for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="48"/>
        <source>Imported %1 shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="48"/>
        <source>Imported %1 shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="52"/>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) has no Tidewell action, so it was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="53"/>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) have no Tidewell action, so they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::AboutPage</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="394"/>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/settings/SettingsView.cpp" line="396"/>
        <source>%n minute(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/settings/SettingsView.cpp" line="398"/>
        <source>%n hour(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="400"/>
        <source>yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/settings/SettingsView.cpp" line="402"/>
        <source>%n day(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="403"/>
        <source>Last checked %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="407"/>
        <source>A faster start: tidy your desk in one click, with Undo beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="408"/>
        <source>See every shortcut over any app, and choose the keys they start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="409"/>
        <source>Settings has search and a page showing everything Tidewell can do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="410"/>
        <source>Auto-tile can stack windows past a limit you choose, with a hover bar above each window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::AdvancedPage</name>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="172"/>
        <source>As many as the layout holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="181"/>
        <source>The desktop&apos;s own edge tiling is on, so the desktop snaps at screen edges; Tidewell snaps only at virtual screen edges. Turn it off in Desk Setup to use Tidewell&apos;s everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="257"/>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="258"/>
        <source>Leave Alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="259"/>
        <source>Keep in This Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/AdvancedPage.cpp" line="325"/>
        <source>Use numbers from 10 to 100, separated by commas. The widths stay %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Borders</name>
    <message>
        <location filename="../src/overlays/Borders.cpp" line="100"/>
        <source>The glow needs a compositing manager, and none is running on this desk, so the focused window gets a plain border instead. Start one (picom or xcompmgr, for example) to see the glow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Controls</name>
    <message>
        <location filename="../src/input/Controls.cpp" line="26"/>
        <source>Shortcuts without Control, Alt or Super are not used and are kept in the settings file as they are: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Dimmer</name>
    <message>
        <location filename="../src/overlays/Dimmer.cpp" line="42"/>
        <source>No peek needs a compositing manager, and none is running on this desk, so the screen is left as it is. Start one (picom or xcompmgr, for example) to use it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::DisplayMemory</name>
    <message>
        <location filename="../src/memory/DisplayMemory.cpp" line="39"/>
        <source>Displays changed, but 1 window didn&apos;t go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/memory/DisplayMemory.cpp" line="40"/>
        <source>Displays changed, but %1 windows didn&apos;t go back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::EditAppsSheet</name>
    <message>
        <location filename="../src/creator/EditApps.cpp" line="23"/>
        <source>Apps in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::FinishStep</name>
    <message>
        <location filename="../src/onboarding/WizardSteps.cpp" line="263"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::FirstSceneStep</name>
    <message>
        <location filename="../src/onboarding/WizardSteps.cpp" line="34"/>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/WizardSteps.cpp" line="102"/>
        <source>No windows on screen yet. Open a few apps, then capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/WizardSteps.cpp" line="109"/>
        <source>Scenes are read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/WizardSteps.cpp" line="110"/>
        <source>Scenes couldn&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::GeneralPage</name>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="236"/>
        <source> is also arranging windows. Quit it or turn off its shortcuts and snapping, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SettingsView.cpp" line="237"/>
        <source>or the two may move the same windows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::MenuBarExtra</name>
    <message>
        <location filename="../src/panel/MenuBarExtra.cpp" line="56"/>
        <location filename="../src/panel/MenuBarExtra.cpp" line="99"/>
        <source>Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::NewSceneForm</name>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="133"/>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="145"/>
        <source>%1 · Window positions saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="366"/>
        <source>Scenes are read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="367"/>
        <source>Name it to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="368"/>
        <source>None of its apps are on this computer. Pick your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="369"/>
        <source>Pick at least one app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/creator/NewSceneForm.cpp" line="416"/>
        <source>Scene saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::NewSceneWindow</name>
    <message>
        <location filename="../src/creator/NewSceneWindow.cpp" line="16"/>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::OnboardingView</name>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="54"/>
        <source>Allow access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="54"/>
        <source>First Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="54"/>
        <location filename="../src/onboarding/OnboardingView.cpp" line="59"/>
        <source>Try it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="54"/>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="55"/>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="55"/>
        <location filename="../src/onboarding/OnboardingView.cpp" line="60"/>
        <source>Make it yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="55"/>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="59"/>
        <source>Allow Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="59"/>
        <source>Make your first Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="59"/>
        <source>The moves you&apos;ll use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="60"/>
        <source>For the right moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/onboarding/OnboardingView.cpp" line="60"/>
        <source>You&apos;re set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::OnboardingWindow</name>
    <message>
        <location filename="../src/onboarding/OnboardingWindow.cpp" line="17"/>
        <source>Welcome to Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::PanelModel</name>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="347"/>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="348"/>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="348"/>
        <source>Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="353"/>
        <source>Strip is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="353"/>
        <source>Auto-tile is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="356"/>
        <source>Focus mode is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="358"/>
        <source>Clean Space is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="360"/>
        <source>No peek is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="362"/>
        <source>Nothing on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="381"/>
        <source>Leave the Scene: windows stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="382"/>
        <source>Turn it off: windows stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="430"/>
        <source>Tidewell moves nothing until setup is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="432"/>
        <source>Finish Setting Up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="437"/>
        <source>%1 is also arranging windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="450"/>
        <source>%1 is taken by the window manager; pick another key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="451"/>
        <source>%1 is taken by another app; pick another key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="453"/>
        <source>%1 are taken by the window manager; pick other keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="454"/>
        <source>%1 are taken by other apps; pick other keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="457"/>
        <source>Open Shortcuts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="465"/>
        <source>Window arrangement failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="466"/>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="477"/>
        <source>Tidewell %1 is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="479"/>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="480"/>
        <source>Review update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="528"/>
        <source>Make a second Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="529"/>
        <source>Switching needs somewhere to go. Open the apps for another task, place them and save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="532"/>
        <source>Switch Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="532"/>
        <source>Open Scenes below and choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="533"/>
        <source>Press %1, or open Scenes below and choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="536"/>
        <source>Move a window, then switch away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="537"/>
        <source>Scenes keep your changes when you leave. Come back and the window is where you put it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="540"/>
        <source>Undo a switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="541"/>
        <source>Choose Undo in this panel right after a switch and every window goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="542"/>
        <source>Press %1 right after a switch and every window goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="545"/>
        <source>Plug in a monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="546"/>
        <source>Your windows go back to where they were on it. No monitor to hand? Skip this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="560"/>
        <source>%1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="562"/>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="562"/>
        <source>All done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="570"/>
        <source>You know your way around now. Everything else is in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="692"/>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="694"/>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="696"/>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="698"/>
        <source>Main + side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="700"/>
        <source>Main on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="702"/>
        <source>Three columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="704"/>
        <source>Four columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="706"/>
        <source>Centre focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="745"/>
        <source>Don&apos;t tile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="763"/>
        <source>On. Click to put the window back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="792"/>
        <source>Undo Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/panel/PanelModel.cpp" line="792"/>
        <source>Undo Layout (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SceneEditor</name>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="231"/>
        <source>Mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="242"/>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="267"/>
        <source>Switch at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="333"/>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="404"/>
        <source>No windows on screen to capture. Open the Scene&apos;s apps first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="409"/>
        <source>Scenes are read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="421"/>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="493"/>
        <source>Only web, Mail (message:) and Notes (applenotes:) links can be pinned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/SceneEditor.cpp" line="525"/>
        <source>No message is selected in Mail, or Tidewell isn&apos;t allowed to control Mail (Privacy &amp; Security → Automation).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SceneLibrary</name>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="84"/>
        <source>Scenes file couldn&apos;t be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="95"/>
        <source>Some Scenes held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="100"/>
        <source>Scenes were saved by a newer Tidewell. Update Tidewell to use them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="140"/>
        <source>Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="142"/>
        <source>Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="149"/>
        <source>Scenes couldn&apos;t be saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/model/SceneLibrary.cpp" line="162"/>
        <source>another running Tidewell is saving them. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SceneSwitcher</name>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="439"/>
        <source>Windows still out of place: %1. Open the Scene’s windows and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="443"/>
        <source>There are no saved window positions to restore. Capture the desk in Settings → Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="583"/>
        <source>Undid the layout, but 1 window didn&apos;t move back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="585"/>
        <source>Undid the layout, but %1 windows didn&apos;t move back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="587"/>
        <source>Undid the layout, but the wallpaper didn&apos;t go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="600"/>
        <source>Undid the layout, but a moving wallpaper can&apos;t come back. Pick it again in the desk&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="689"/>
        <source>Changed %1&apos;s layout, but 1 window wouldn&apos;t move to its saved place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/switching/SceneSwitcher.cpp" line="691"/>
        <source>Changed %1&apos;s layout, but %2 windows wouldn&apos;t move to their saved place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::ScenesPage</name>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="134"/>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="160"/>
        <source>No Scenes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="160"/>
        <source>Select a Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ScenesPage.cpp" line="246"/>
        <source>The Scene couldn&apos;t be exported: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Settings</name>
    <message>
        <location filename="../src/platform/Settings.cpp" line="273"/>
        <source>The settings file could not be read (%1); defaults are used and the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/Settings.cpp" line="289"/>
        <source>The settings file was damaged (%1); it was kept as %2 and defaults are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/Settings.cpp" line="292"/>
        <source>The settings file is damaged (%1) and could not be moved aside; changes are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/Settings.cpp" line="303"/>
        <source>The settings file was saved by a newer version of Tidewell; changes are not saved to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/Settings.cpp" line="305"/>
        <source>Some settings could not be read and are kept in the file as they are: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/platform/Settings.cpp" line="143"/>
        <source>Settings are not saved: the file was saved by a newer version of Tidewell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SettingsHost</name>
    <message>
        <location filename="../src/app/SettingsHost.cpp" line="39"/>
        <source>Tidewell Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SettingsSearch</name>
    <message>
        <location filename="../src/settings/SettingsSearch.cpp" line="173"/>
        <source>Nothing matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::ShortcutsPage</name>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="117"/>
        <source>Press %1 in any app for every shortcut with your keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="157"/>
        <source>Another app already uses this shortcut. Free ones: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="159"/>
        <source>Press keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="159"/>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="160"/>
        <source>press the new keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="160"/>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="168"/>
        <source>%1 shortcut: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="208"/>
        <source>Another app already uses this shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="240"/>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/settings/ShortcutsPage.cpp" line="248"/>
        <source>That file isn&apos;t a Rectangle export. In Rectangle, open Settings and choose Export.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Sleeping</name>
    <message>
        <location filename="../src/app/Sleeping.cpp" line="29"/>
        <source> is the current Scene; switch away first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Sleeping.cpp" line="32"/>
        <source> is being switched to; put it to sleep after the switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/Sleeping.cpp" line="114"/>
        <source>%1 kept running so no tabs are lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::X11Host</name>
    <message>
        <location filename="../src/app/X11Host.cpp" line="47"/>
        <source>No X display: set DISPLAY or pass --display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/X11Host.cpp" line="48"/>
        <source>Cannot connect to the X display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
