<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Private by design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn’t open an email draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can write to %1 from any email app or webmail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessStep</name>
    <message>
        <source>Tidewell arranges windows through the desk&apos;s window manager, so it needs one that follows the EWMH standard, such as openbox, xfwm4, Mutter or KWin. It uses this for nothing else: nothing is recorded or sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell can arrange windows on this desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a window manager that follows EWMH, such as openbox, then choose Allow Accessibility.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Tidewell in the list, like this:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Come back here and choose Continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibilityCard</name>
    <message>
        <source>Let Tidewell move windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It needs Accessibility access to arrange windows. Your windows are never recorded or sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up Tidewell…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveSceneCard</name>
    <message>
        <source>Leave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave %1: windows stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows stay where they are. Undo brings the Scene back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put this Scene&apos;s windows back in their places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-arrange %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time saved counts %1 seconds to drag and size each window by hand. It&apos;s a rough figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedApps</name>
    <message>
        <source>App rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the rule for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiled like any other app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floats, as it looks wrong stretched over a tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Triggers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedStrip</name>
    <message>
        <source>Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Ctrl+Alt and scroll to move along the strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedTiling</name>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close. A Scene set to Saved positions or Scrolling strip turns this off when you switch to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack in the last tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float in the middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget learnt window sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedWindows</name>
    <message>
        <source>Screen modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner radius: %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Number %1 to launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in this Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Same as the desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoTilePage</name>
    <message>
        <source>Keep windows tiled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line up this desk as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line up this desk as %1. Undo puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app you were just in. Its windows stay where you put them.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Apps you pick land here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 window positions captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene couldn’t be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp; Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All starting points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditAppsSheet</name>
    <message>
        <source>Tick them in the order they should open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick at least one app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureCard</name>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureHow</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A key that starts off can be turned on in Settings → Shortcuts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>All Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Its Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Its Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeatureStep</name>
    <message>
        <source>Show these in the menu and Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>What Tidewell can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your keys work. That list is every shortcut, whenever you need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your keys: press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to see every shortcut. Nothing moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell lives in the tray, with no taskbar entry. Getting started waits in its panel, a step at a time, and you can hide it whenever you like.</source>
        <translation>Tidewell wohnt im Infobereich, ohne Eintrag in der Fensterleiste. Die ersten Schritte warten in seinem Panel, einer nach dem anderen, und Sie können sie jederzeit ausblenden.</translation>
    </message>
</context>
<context>
    <name>FirstSceneStep</name>
    <message>
        <source>Open the apps you use for one task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place their windows the way you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name it and capture it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidy My Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your windows are lined up. Capture them, or Undo puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want a head start? One click lines up your open windows, and Undo puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is saved with %2 apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is your desk right now. Move a window and it moves here too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No windows yet. Open an app and it shows here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell remembers each window&apos;s place for every set of displays. Unplug a monitor and its windows pile up on the screen that&apos;s left; plug it back and they return, even for hidden apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre only when off screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Setup Guide…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts and most of Settings stay in English for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GettingStartedCard</name>
    <message>
        <source>Hide getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeGrid</name>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your apps and windows for one task, a click away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows as columns that slide sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window tiled as it opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One window, everything else out of the way</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroMonitor</name>
    <message>
        <source>Windows on both screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplugged: all on the laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged back: every window where it was</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Its apps open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything not running starts by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows land where you left them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move one and the Scene remembers when you leave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rest gets out of the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other apps hide. They never quit, and nothing is lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroSwitching</name>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroTrust</name>
    <message>
        <source>You go first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell leaves your windows alone until your first switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 and every window goes back to where it just was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One click and every window goes back to where it just was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account and no tracking. Your windows are never recorded or sent anywhere.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts and most of Settings stay in English for now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Apps…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiftCard</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Launch at login couldn&apos;t be changed: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MakeItYoursStep</name>
    <message>
        <source>A few choices to start with. Change any of them later in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes your main shortcuts all at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So you always know where you&apos;re typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile windows as they open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past this, new windows stack.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBarHint</name>
    <message>
        <source>Tidewell lives here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click it any time to switch Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewSceneRow</name>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoShortcuts</name>
    <message>
        <source>this desk has no Shortcuts app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NowCard</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingIntro</name>
    <message>
        <source>A Scene is a desk you can come back to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your apps, where you put them, and nothing else in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug your monitor. Plug it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One key. Your whole desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each kind of work gets its own desk. Press a key and your computer changes over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desk moves your windows to the laptop and doesn&apos;t always put them back. Tidewell does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing moves until you say so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You stay in charge of your desk from the first switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See the Introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Using Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won&apos;t need these today. Each one is here when you do.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://… or a copied Notes link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin Selected Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelModel</name>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The front window fills its screen. Again puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same, over a plain backdrop, for sharing your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No peek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window but the one you point at goes dim.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PauseCard</name>
    <message>
        <source>Tidewell is paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts, the strip and monitor memory are off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PausedBadge</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes in a later version of Tidewell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneEditorView</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces this Scene&apos;s apps and window positions for the displays connected now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens with the Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When switching here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System while this Scene is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep or share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Scene…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scene…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its apps stay open. This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneRow</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>No Scenes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts their windows where you like them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Scene…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Your desk is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 settings are as Tidewell needs. These tick by themselves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Activate, then press the new keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutSheetView</name>
    <message>
        <source>Tidewell shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change any of them in Settings → Shortcuts. Press Esc to close.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsPage</name>
    <message>
        <source>Shortcuts start once Tidewell is running on this desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a shortcut, then press the new keys. Backspace turns it off, Esc keeps it as it was. A shortcut already used here moves to the new action. If one does nothing, or another app reacts too, that app uses the same keys: pick others or change the prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Vim Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Rectangle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vim keys: Ctrl+Alt+H and Ctrl+Alt+L move along the strip, Ctrl+Alt+J stacks, Ctrl+Alt+K changes the width, Ctrl+Alt+U undoes. Add Super to H or L to move a window between displays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell gets the key only once the other lets it go; until then it shows as taken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarRow</name>
    <message>
        <source>%1, %2 to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 desk settings to change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts every window back where it belongs, with one key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open and place the windows you want, and they&apos;ll show here, ready to capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or start from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StripPage</name>
    <message>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Undo puts them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop may move between workspaces with one of these; pick the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the strip&apos;s keys in Settings → Shortcuts.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove switch at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for a pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemCard</name>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Start from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Runs on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account and no cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doesn&apos;t record what&apos;s on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It moves windows without reading what&apos;s in them. Browser tabs are read only when you capture a Scene, and the support log has no window titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check is the only thing Tidewell sends, and nothing else leaves this computer unless you email support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer unless you email support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Diagnostics in General, then paste it into the email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers only, kept on this computer. Never app names or window titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start every count again from zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set one for the front app from the menu: Rule for….</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Scene when focusing an app from another Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+Tab to an app that only another Scene has, and Tidewell switches to that Scene. The file manager never switches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc shows the screen again. A soft sound plays when the Scene is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desk may use one of these for its own gestures, such as changing workspaces; pick the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest the pointer on the top middle of the active window for its stack and quick actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Screen Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main + side, Main on top and Centre focus. Drag its shared edge to change it, or give it keys in Shortcuts → Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a screen is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hover bar shows a tile&apos;s stack; Shortcuts → Windows has a key for the next stacked window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap tiles only with Super held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plain drag then puts the window back, so nothing moves by accident.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learnt window sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An app that won&apos;t fit its tile floats, and Tidewell remembers its size. Forget them if an app now fits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep free on every screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For another dock or bar such as SketchyBar. Each display can have its own in the Displays menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus mode and Clean Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus mode fills the screen with one window; Clean Space does that on a plain background for screen sharing. Both are on the panel&apos;s Focus page; doing it again puts everything back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No peek dims every window but the one you point at, or the front one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus follows mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resting the pointer on a window brings it forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse follows focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A window that takes focus brings the pointer to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show advanced features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns on the Advanced page and the extra menus, where these are set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put windows back when a monitor connects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window goes back where it was on that set of displays, also after sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the sorn when switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching again within 30 seconds plays a shorter one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile, screen modes, schedules, Scene extras and more shortcuts, in an Advanced tab and the menu. Everything there starts off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log holds switches, display changes and problems, with no window titles. Paste it into a support email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only tile this Scene&apos;s apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture also saves the open tabs of Firefox and LibreWolf. They reopen when switching launches that browser. Other browsers open without their tabs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Layout puts a picture back, but not a moving wallpaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the dev server with Runnelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runnelo starts the stack you saved for this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envarro .env profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envarro asks for your password or fingerprint before a protected profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An archived Scene keeps its layout but leaves the menu, the switcher, its number shortcut and every trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves this Scene as a file you can import on another computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves every shortcut with these keys at once. The hold switcher&apos;s key stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See them all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip column widths (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At those times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play a playlist in the media player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When to use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the desk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Windows in place: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switching apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switching an app&apos;s windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving between the desk&apos;s panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>running a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the window menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>showing the apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switching input sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the notification list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hiding a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiling a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving a workspace left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving a workspace right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switching windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switching activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRunner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>showing the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving to a desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing an app by force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>finding an app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving between workspaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving to a workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving between desktops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending a window to another desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sending a window to the back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving a window to a workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moving a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>splitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changing the layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floating windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locking the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene switcher (hold, tap for last Scene)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move window to next display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move window to previous display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: focus column left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: focus column right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: next column width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: stack or unstack window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch window in this Scene (hold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stash window at the screen edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus mode (again puts everything back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Space for screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring the next stacked window forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window bigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main window back to its size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Tidewell on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: full width (again goes back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: centre this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: column wider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: column narrower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: stack into the right column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: pop window out to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: pop window out to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: move window up the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: move window down the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: window taller in its stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: window shorter in its stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: equal heights in the stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: move column left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: move column right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: first window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip: last window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show every shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the Scene (windows stay where they are)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sets of displays past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>window places past %1 for one set of displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>browsers past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs past %1 for one browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the note past %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Tidewell in %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen Tidewell in the desk&apos;s language?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t reopen. The language applies the next time it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s time for this Scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How auto-tile lays windows out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which apps tile, and which are left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the scrolling strip moves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen modes, borders and the mouse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happens around a Scene switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it can do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desk Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A window manager that follows EWMH runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start openbox, xfwm4, KWin, Mutter or another EWMH window manager; without one Tidewell can&apos;t move any window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A compositing manager runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start picom or xcompmgr, or turn on your desktop&apos;s compositing; No peek and the border glow need one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tray holds Tidewell&apos;s icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a system tray or status area to your panel, or Tidewell&apos;s icon has nowhere to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop edge tiling is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off tiling of windows dragged to a screen edge in your window manager&apos;s settings; it moves windows itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 didn&apos;t quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One key opens a Scene&apos;s apps, puts their windows back and hides the rest. Leave it and the windows stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you move between kinds of work, like coding, writing and calls, and want the right apps and windows for each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps a Scene doesn&apos;t use are hidden, not quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Scene can also open its browser tabs, files and a note. Set them in Settings → Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to pick a Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the keys to see every Scene, tap to move along, let go to switch. A quick tap goes back to the last one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you have more Scenes than keys you remember, or go back and forth between two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes come in their Settings → Scenes order. Drag them there to change it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every window goes back to where it just was, up to ten steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a switch or a layout put windows somewhere you didn&apos;t want them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press it again to go back one more step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplug a monitor and plug it back: every window returns to where it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to press. Turn it off in Settings → General.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each set of displays is remembered on its own, so home and office keep their own layouts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden and minimised windows, and windows on other desktops, are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Move along them and nothing shrinks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When many windows are open on one screen and you want each one full height and easy to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each column keeps its own width. The width key steps through the widths set in Settings → Advanced → Strip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns off the screen wait at its edge, so you can see what&apos;s next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all your shortcuts over any app, with the keys you&apos;ve set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings → Shortcuts lists them too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you forget a key, or want to see what you can do from where you are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It shows the keys you&apos;ve set, including any you changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you want windows tidy without dragging them, with many of them on screen at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you plug this computer into a monitor or dock, or a monitor sleeps and wakes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Esc to close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag one window onto another to swap them. Hold Shift while dragging for drop zones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Main + side, the bigger and smaller keys change the main window&apos;s share.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep an app out of tiling with an app rule in Settings → Advanced → Apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a full screen, new windows wait behind a tile instead of shrinking the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest on the handle above a window and pick from the hover bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When more windows are open than fit comfortably on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set how many windows fit on a screen in Settings → Advanced → Tiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys bring the next window in the stack forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest the pointer on the handle above a tiled window for its stack and quick actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at the top middle of the active window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you want to make a window the main one, float it or focus on it without remembering keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It shows only on tiled windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn it off in Settings → Advanced → Tiling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One window fills the screen. Press again to put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you need one thing on screen: writing, reading or a call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other windows stay where they were and come back when you press again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No peek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you work in public, like on a train or in a café, or share a desk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window under the pointer stays sharp. Point at another to read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press again to turn it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plain background behind one window, for sharing or presenting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you share your screen or present, and the rest of your desk shouldn&apos;t be seen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press again to put the window back where it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuck a window at the screen&apos;s edge. Point at the sliver to peek at it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only from the keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you want a window close at hand, like a chat or music, without it taking up room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at the sliver at the screen&apos;s edge to peek. Move away and it tucks back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the keys again with that window in front to bring it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the keys to see this Scene&apos;s windows on a map, and let go to raise one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a Scene has several windows and you want to jump to one by where it sits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only this Scene&apos;s windows are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep holding and tap to move along. Let go to raise the one picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a window to the next display. It keeps its place on the new screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag it to the other screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you have more than one display and want a window on the other one quickly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window keeps its place and size on the new screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: %1 windows in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swipe the strip on the touchpad</source>
        <translation>Streifen auf dem Touchpad wischen</translation>
    </message>
    <message>
        <source>The welcome window, the tray panel and the features page so far.</source>
        <translation>Bisher das Begrüßungsfenster, das Panel im Infobereich und die Seite mit den Funktionen.</translation>
    </message>
    <message>
        <source>One thing to try at a time, in the tray panel.</source>
        <translation>Immer eine Sache zum Ausprobieren, im Panel im Infobereich.</translation>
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
        <source>Open Focus in the tray panel.</source>
        <translation>Öffnen Sie „Fokus“ im Panel im Infobereich.</translation>
    </message>
    <message>
        <source>Dim the screens while a Scene opens</source>
        <translation>Bildschirme abdunkeln, während eine Szene öffnet</translation>
    </message>
    <message>
        <source>Dim windows behind the one you&apos;re in</source>
        <translation>Fenster hinter dem aktiven abdunkeln</translation>
    </message>
    <message>
        <source>Every window but the one you point at darkens, so nobody reads over your shoulder.</source>
        <translation>Alle Fenster außer dem, auf das Sie zeigen, werden abgedunkelt, damit niemand über Ihre Schulter mitliest.</translation>
    </message>
</context>
<context>
    <name>TryStep</name>
    <message>
        <source>Move a few windows around or hide an app. Go ahead, it&apos;s safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1. Everything goes back to how you saved it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo it if you like, and the windows return to where they just were.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next time, press</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tidewell</name>
    <message>
        <source>Window manager of Scenes and auto-tiling, for X11.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X display to manage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn auto-tiling on; it stays on (stored) until turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn auto-tiling off; it stays off (stored) until turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the scrolling strip on at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the copy with this process id to end (a relaunch).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the New Scene window at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tidewell:// link or a Scene file, handed to the running copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--auto-tile and --no-auto-tile cannot both be given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--after needs a process id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to the X display &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; has no such screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the X display &quot;%1&quot; broke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No EWMH window manager runs on the X display &quot;%1&quot; (start one such as openbox, xfwm4, KWin or Mutter first).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 32 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Windows Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as Layout menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as every screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Edge Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Window Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Screen Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Shift while dragging for drop zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move window to next display: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move window to previous display: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move window to next display: no key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits its apps to free memory; tabs are saved first. Switching to it wakes it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell is paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is archived. Restore it in Settings → Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That Scene was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Scene can&apos;t be added right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t read your Scenes, so it isn&apos;t changing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That Scene is from a newer Tidewell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Tidewell to import it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file isn&apos;t a Tidewell Scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Scene couldn&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check that Tidewell can write its Scenes, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is now one of your Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its switch times and the Shortcuts it ran on switching and leaving were left out; set them again in the Scene editor if you want them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1, %2 × %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A display not connected now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A device not connected now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell Scenes (*.tidewell *.json);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Project Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (wait for a pause)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (ask first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run “%1” on switching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>run “%1” on leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out when this Scene was imported, so nothing runs by itself: %1. Set them again here if you want them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under 1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 uses %2 for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) has no Tidewell action, so it was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) have no Tidewell action, so they were left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::AboutPage</name>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A faster start: tidy your desk in one click, with Undo beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See every shortcut over any app, and choose the keys they start with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings has search and a page showing everything Tidewell can do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile can stack windows past a limit you choose, with a hover bar above each window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::AdvancedPage</name>
    <message>
        <source>As many as the layout holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s own edge tiling is on, so the desktop snaps at screen edges; Tidewell snaps only at virtual screen edges. Turn it off in Desk Setup to use Tidewell&apos;s everywhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use numbers from 10 to 100, separated by commas. The widths stay %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Borders</name>
    <message>
        <source>The glow needs a compositing manager, and none is running on this desk, so the focused window gets a plain border instead. Start one (picom or xcompmgr, for example) to see the glow.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Controls</name>
    <message>
        <source>Shortcuts without Control, Alt or Super are not used and are kept in the settings file as they are: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Dimmer</name>
    <message>
        <source>No peek needs a compositing manager, and none is running on this desk, so the screen is left as it is. Start one (picom or xcompmgr, for example) to use it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::DisplayMemory</name>
    <message>
        <source>Displays changed, but 1 window didn&apos;t go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays changed, but %1 windows didn&apos;t go back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::EditAppsSheet</name>
    <message>
        <source>Apps in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::FinishStep</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::FirstSceneStep</name>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No windows on screen yet. Open a few apps, then capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::GeneralPage</name>
    <message>
        <source> is also arranging windows. Quit it or turn off its shortcuts and snapping, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or the two may move the same windows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::MenuBarExtra</name>
    <message>
        <source>Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::NewSceneForm</name>
    <message>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Window positions saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name it to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of its apps are on this computer. Pick your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick at least one app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::NewSceneWindow</name>
    <message>
        <source>New Scene</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::OnboardingView</name>
    <message>
        <source>Allow access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make your first Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moves you&apos;ll use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::OnboardingWindow</name>
    <message>
        <source>Welcome to Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::PanelModel</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-tile is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus mode is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Space is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No peek is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the Scene: windows stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn it off: windows stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell moves nothing until setup is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Setting Up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also arranging windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by the window manager; pick another key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is taken by another app; pick another key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are taken by the window manager; pick other keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 are taken by other apps; pick other keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Shortcuts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a second Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching needs somewhere to go. Open the apps for another task, place them and save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Scenes below and choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1, or open Scenes below and choose one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a window, then switch away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes keep your changes when you leave. Come back and the window is where you put it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo a switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Undo in this panel right after a switch and every window goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1 right after a switch and every window goes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plug in a monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your windows go back to where they were on it. No monitor to hand? Skip this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You know your way around now. Everything else is in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t tile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On. Click to put the window back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Layout (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SceneEditor</name>
    <message>
        <source>Mail message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No windows on screen to capture. Open the Scene&apos;s apps first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only web, Mail (message:) and Notes (applenotes:) links can be pinned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No message is selected in Mail, or Tidewell isn&apos;t allowed to control Mail (Privacy &amp; Security → Automation).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SceneLibrary</name>
    <message>
        <source>Scenes file couldn&apos;t be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Scenes held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes were saved by a newer Tidewell. Update Tidewell to use them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another running Tidewell is saving them. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SceneSwitcher</name>
    <message>
        <source>Windows still out of place: %1. Open the Scene’s windows and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no saved window positions to restore. Capture the desk in Settings → Scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the layout, but 1 window didn&apos;t move back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the layout, but %1 windows didn&apos;t move back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the layout, but the wallpaper didn&apos;t go back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undid the layout, but a moving wallpaper can&apos;t come back. Pick it again in the desk&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but 1 window wouldn&apos;t move to its saved place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but %2 windows wouldn&apos;t move to their saved place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::ScenesPage</name>
    <message>
        <source>Archived</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Scenes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Scene couldn&apos;t be exported: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Settings</name>
    <message>
        <source>The settings file could not be read (%1); defaults are used and the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file was damaged (%1); it was kept as %2 and defaults are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file is damaged (%1) and could not be moved aside; changes are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file was saved by a newer version of Tidewell; changes are not saved to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings could not be read and are kept in the file as they are: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are not saved: the file was saved by a newer version of Tidewell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SettingsHost</name>
    <message>
        <source>Tidewell Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::SettingsSearch</name>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::ShortcutsPage</name>
    <message>
        <source>Press %1 in any app for every shortcut with your keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another app already uses this shortcut. Free ones: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press the new keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shortcut: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another app already uses this shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That file isn&apos;t a Rectangle export. In Rectangle, open Settings and choose Export.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::Sleeping</name>
    <message>
        <source> is the current Scene; switch away first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is being switched to; put it to sleep after the switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept running so no tabs are lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tw::X11Host</name>
    <message>
        <source>No X display: set DISPLAY or pass --display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to the X display.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
