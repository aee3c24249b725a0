<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Private by design</source>
        <translation>Confidentiel dès la conception</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation>Tidewell %1 est prêt à être installé.</translation>
    </message>
    <message>
        <source>Review update</source>
        <translation>Voir la mise à jour</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Signaler un problème…</translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation>Suggérer une fonctionnalité…</translation>
    </message>
    <message>
        <source>Couldn’t open an email draft</source>
        <translation>Impossible d’ouvrir un brouillon de courriel</translation>
    </message>
    <message>
        <source>You can write to %1 from any email app or webmail.</source>
        <translation>Vous pouvez écrire à %1 depuis n’importe quelle application de courriel ou messagerie web.</translation>
    </message>
    <message>
        <source>Copy Email Address</source>
        <translation>Copier l’adresse électronique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AccessStep</name>
    <message>
        <source>Tidewell arranges windows through the desk&apos;s window manager, so it needs one that follows the EWMH standard, such as openbox, xfwm4, Mutter or KWin. It uses this for nothing else: nothing is recorded or sent anywhere.</source>
        <translation>Tidewell dispose les fenêtres par l’intermédiaire du gestionnaire de fenêtres du bureau&#xa0;: il lui en faut donc un qui suive la norme EWMH, comme openbox, xfwm4, Mutter ou KWin. Il ne s’en sert pour rien d’autre&#xa0;: rien n’est enregistré ni envoyé nulle part.</translation>
    </message>
    <message>
        <source>Tidewell can arrange windows on this desk</source>
        <translation>Tidewell peut disposer les fenêtres sur ce bureau</translation>
    </message>
    <message>
        <source>Start a window manager that follows EWMH, such as openbox, then choose Allow Accessibility.</source>
        <translation>Lancez un gestionnaire de fenêtres qui suit la norme EWMH, comme openbox, puis choisissez Autoriser l’accessibilité.</translation>
    </message>
    <message>
        <source>Turn on Tidewell in the list, like this:</source>
        <translation>Activez Tidewell dans la liste, comme ceci&#xa0;:</translation>
    </message>
    <message>
        <source>Come back here and choose Continue.</source>
        <translation>Revenez ici et choisissez Continuer.</translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation>Autoriser l’accessibilité…</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Ouvrir les paramètres d’accessibilité</translation>
    </message>
</context>
<context>
    <name>AccessibilityCard</name>
    <message>
        <source>Let Tidewell move windows</source>
        <translation>Laisser Tidewell déplacer les fenêtres</translation>
    </message>
    <message>
        <source>It needs Accessibility access to arrange windows. Your windows are never recorded or sent anywhere.</source>
        <translation>Il a besoin de l’accès d’accessibilité pour disposer les fenêtres. Vos fenêtres ne sont jamais enregistrées ni envoyées nulle part.</translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation>Autoriser l’accessibilité…</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Set Up Tidewell…</source>
        <translation>Configurer Tidewell…</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Quitter Tidewell</translation>
    </message>
</context>
<context>
    <name>ActiveSceneCard</name>
    <message>
        <source>Leave %1</source>
        <translation>Sortir de %1</translation>
    </message>
    <message>
        <source>Leave %1: windows stay where they are</source>
        <translation>Sortir de %1&#xa0;: les fenêtres restent en place</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Windows stay where they are. Undo brings the Scene back.</source>
        <translation>Les fenêtres restent en place. Annuler ramène la Scène.</translation>
    </message>
    <message>
        <source>Re-arrange</source>
        <translation>Redisposer</translation>
    </message>
    <message>
        <source>Put this Scene&apos;s windows back in their places</source>
        <translation>Remettre les fenêtres de cette Scène à leur place</translation>
    </message>
    <message>
        <source>Re-arrange %1</source>
        <translation>Redisposer %1</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Scene switches</source>
        <translation>Changements de Scène</translation>
    </message>
    <message>
        <source>Windows placed</source>
        <translation>Fenêtres placées</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Time saved counts %1 seconds to drag and size each window by hand. It&apos;s a rough figure.</source>
        <translation>Le temps gagné compte %1 secondes pour déplacer et redimensionner chaque fenêtre à la main. C’est une estimation.</translation>
    </message>
    <message>
        <source>Your data</source>
        <translation>Vos données</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>AdvancedApps</name>
    <message>
        <source>App rules</source>
        <translation>Règles d’application</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the rule for %1</source>
        <translation>Supprimer la règle de %1</translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation>Laissée telle quelle par défaut</translation>
    </message>
    <message>
        <source>Tiled like any other app</source>
        <translation>En mosaïque comme toute autre application</translation>
    </message>
    <message>
        <source>Floats, as it looks wrong stretched over a tile</source>
        <translation>Flottante, car elle s’affiche mal étirée sur une case</translation>
    </message>
    <message>
        <source>Float Again</source>
        <translation>Rendre flottante</translation>
    </message>
    <message>
        <source>Tile Anyway</source>
        <translation>Mosaïque quand même</translation>
    </message>
    <message>
        <source>Float %1</source>
        <translation>Rendre %1 flottante</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Mettre %1 en mosaïque</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Triggers</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Changement de Scène</translation>
    </message>
</context>
<context>
    <name>AdvancedStrip</name>
    <message>
        <source>Strip</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantanée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation>Trois doigts</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Quatre doigts</translation>
    </message>
    <message>
        <source>Hold Ctrl+Super and scroll to move along the strip</source>
        <translation>Maintenez Ctrl+Super et faites défiler pour vous déplacer dans la bande</translation>
    </message>
</context>
<context>
    <name>AdvancedTiling</name>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close. A Scene set to Saved positions or Scrolling strip turns this off when you switch to it.</source>
        <translation>Les fenêtres se disposent d’elles-mêmes à leur ouverture et à leur fermeture. Une Scène réglée sur Positions enregistrées ou Bande défilante désactive ceci quand vous y passez.</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaïque auto</translation>
    </message>
    <message>
        <source>Stack in the last tile</source>
        <translation>Empiler dans la dernière case</translation>
    </message>
    <message>
        <source>Float in the middle</source>
        <translation>Flotter au centre</translation>
    </message>
    <message>
        <source>Gap: %1 pt</source>
        <translation>Espacement&#xa0;: %1 pt</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oublier</translation>
    </message>
    <message>
        <source>Forget learnt window sizes</source>
        <translation>Oublier les tailles de fenêtre apprises</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bord supérieur</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bord inférieur</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Strip: %1 pt</source>
        <translation>Bande&#xa0;: %1 pt</translation>
    </message>
</context>
<context>
    <name>AdvancedWindows</name>
    <message>
        <source>Screen modes</source>
        <translation>Modes d’écran</translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation>Voile anti-regard</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivées</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Fenêtre active</translation>
    </message>
    <message>
        <source>All windows</source>
        <translation>Toutes les fenêtres</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Width: %1 pt</source>
        <translation>Largeur&#xa0;: %1 pt</translation>
    </message>
    <message>
        <source>Corner radius: %1 pt</source>
        <translation>Rayon des coins&#xa0;: %1 pt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Number %1 to launch</source>
        <translation>Lancement n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Not in this Scene</source>
        <translation>Pas dans cette Scène</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Same as the desk</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Apparence&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>AutoTilePage</name>
    <message>
        <source>Keep windows tiled</source>
        <translation>Garder les fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Line up this desk as %1</source>
        <translation>Disposer ce bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line up this desk as %1. Undo puts it back.</source>
        <translation>Disposer ce bureau&#xa0;: %1. Annuler le remet comme avant.</translation>
    </message>
    <message>
        <source>%1 stacked</source>
        <translation>Empilées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The app you were just in. Its windows stay where you put them.</source>
        <translation>L’application où vous étiez à l’instant. Ses fenêtres restent là où vous les avez mises.</translation>
    </message>
</context>
<context>
    <name>BadgeIconPicker</name>
    <message>
        <source>Change icon</source>
        <translation>Changer l’icône</translation>
    </message>
</context>
<context>
    <name>ColourWell</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Apps you pick land here</source>
        <translation>Les applications choisies arrivent ici</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Capturer le bureau actuel</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une application…</translation>
    </message>
    <message>
        <source>%1 window positions captured</source>
        <translation>%1 positions de fenêtre capturées</translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation>Y passer au branchement de l’écran</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Scene saved</source>
        <translation>Scène enregistrée</translation>
    </message>
    <message>
        <source>Scene couldn’t be saved</source>
        <translation>Impossible d’enregistrer la Scène</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create &amp; Switch</source>
        <translation>Créer et y passer</translation>
    </message>
    <message>
        <source>Create Scene</source>
        <translation>Créer la Scène</translation>
    </message>
    <message>
        <source>Switch to Scene</source>
        <translation>Passer à la Scène</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>All starting points</source>
        <translation>Tous les points de départ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
</context>
<context>
    <name>EditAppsSheet</name>
    <message>
        <source>Tick them in the order they should open.</source>
        <translation>Cochez-les dans l’ordre où elles doivent s’ouvrir.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une application…</translation>
    </message>
    <message>
        <source>Tick at least one app.</source>
        <translation>Cochez au moins une application.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>FeatureCard</name>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
</context>
<context>
    <name>FeatureHow</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>A key that starts off can be turned on in Settings → Shortcuts.</source>
        <translation>Une touche désactivée au départ peut être activée dans Paramètres → Raccourcis.</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>All Features</source>
        <translation>Toutes les fonctionnalités</translation>
    </message>
    <message>
        <source>Previous feature</source>
        <translation>Fonctionnalité précédente</translation>
    </message>
    <message>
        <source>Next feature</source>
        <translation>Fonctionnalité suivante</translation>
    </message>
    <message>
        <source>Change Its Keys</source>
        <translation>Changer ses touches</translation>
    </message>
    <message>
        <source>Open Its Settings</source>
        <translation>Ouvrir ses paramètres</translation>
    </message>
</context>
<context>
    <name>FeatureStep</name>
    <message>
        <source>Show these in the menu and Settings</source>
        <translation>Afficher dans le menu et les Paramètres</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>What Tidewell can do</source>
        <translation>Ce que Tidewell sait faire</translation>
    </message>
    <message>
        <source>Try next</source>
        <translation>À essayer ensuite</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Show Me</source>
        <translation>Montrez-moi</translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation>Cliquez sur l’une d’elles pour la voir.</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Au quotidien</translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation>Pour le bon moment</translation>
    </message>
</context>
<context>
    <name>FeedbackNotice</name>
    <message>
        <source>Dismiss notification</source>
        <translation>Ignorer la notification</translation>
    </message>
</context>
<context>
    <name>FinishStep</name>
    <message>
        <source>Another app has %1. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation>Une autre application utilise %1. Choisissez d’autres touches dans À votre goût, ou dans Paramètres → Raccourcis.</translation>
    </message>
    <message>
        <source>Your keys work. That list is every shortcut, whenever you need it.</source>
        <translation>Vos touches fonctionnent. Cette liste montre tous les raccourcis, dès que vous en avez besoin.</translation>
    </message>
    <message>
        <source>Check your keys: press</source>
        <translation>Vérifiez vos touches&#xa0;: appuyez sur</translation>
    </message>
    <message>
        <source>to see every shortcut. Nothing moves.</source>
        <translation>pour voir tous les raccourcis. Rien ne bouge.</translation>
    </message>
    <message>
        <source>Tidewell lives in the tray, with no taskbar entry. Getting started waits in its panel, a step at a time, and you can hide it whenever you like.</source>
        <translation>Tidewell se trouve dans la zone de notification, sans entrée dans la barre des tâches. La prise en main vous attend dans son panneau, une étape à la fois, et vous pouvez la masquer quand vous voulez.</translation>
    </message>
    <message>
        <source>those keys</source>
        <translation>ces touches</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation>%1 n’est pas sur ce clavier. Choisissez d’autres touches dans À votre goût, ou dans Paramètres → Raccourcis.</translation>
    </message>
</context>
<context>
    <name>FirstSceneStep</name>
    <message>
        <source>Open the apps you use for one task.</source>
        <translation>Ouvrez les applications que vous utilisez pour une tâche.</translation>
    </message>
    <message>
        <source>Place their windows the way you like.</source>
        <translation>Placez leurs fenêtres comme vous les aimez.</translation>
    </message>
    <message>
        <source>Name it and capture it.</source>
        <translation>Nommez-la et capturez-la.</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nom de la Scène</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capture Again</source>
        <translation>Capturer à nouveau</translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation>Capturer mon bureau</translation>
    </message>
    <message>
        <source>Tidy My Desk</source>
        <translation>Ranger mon bureau</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your windows are lined up. Capture them, or Undo puts them back.</source>
        <translation>Vos fenêtres sont alignées. Capturez-les, ou Annuler les remet en place.</translation>
    </message>
    <message>
        <source>Want a head start? One click lines up your open windows, and Undo puts them back.</source>
        <translation>Envie de gagner du temps&#xa0;? Un clic aligne vos fenêtres ouvertes, et Annuler les remet en place.</translation>
    </message>
    <message>
        <source>This is your desk right now. Move a window and it moves here too.</source>
        <translation>Voici votre bureau en ce moment. Déplacez une fenêtre et elle bouge ici aussi.</translation>
    </message>
    <message>
        <source>No windows yet. Open an app and it shows here.</source>
        <translation>Pas encore de fenêtre. Ouvrez une application et elle apparaît ici.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is saved with %n app.</source>
        <translation>
            <numerusform>%1 est enregistrée avec %n application.</numerusform>
            <numerusform>%1 est enregistrée avec %n applications.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is saved with %n apps.</source>
        <translation>
            <numerusform>%1 est enregistrée avec %n application.</numerusform>
            <numerusform>%1 est enregistrée avec %n applications.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle Scène</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Annuler la disposition</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Quitter Tidewell</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Tidewell remembers each window&apos;s place for every set of displays. Unplug a monitor and its windows pile up on the screen that&apos;s left; plug it back and they return, even for hidden apps.</source>
        <translation>Tidewell retient la place de chaque fenêtre pour chaque configuration d’écrans. Débranchez un écran et ses fenêtres s’empilent sur l’écran restant&#xa0;; rebranchez-le et elles reviennent, même pour les applications masquées.</translation>
    </message>
    <message>
        <source>Always centre</source>
        <translation>Toujours centrer</translation>
    </message>
    <message>
        <source>Centre only when off screen</source>
        <translation>Centrer seulement hors de l’écran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open Setup Guide…</source>
        <translation>Ouvrir le guide de configuration…</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copier les diagnostics</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>GettingStartedCard</name>
    <message>
        <source>Hide getting started</source>
        <translation>Masquer les premiers pas</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle Scène</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation>Passer cette étape</translation>
    </message>
</context>
<context>
    <name>HomeGrid</name>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Your apps and windows for one task, a click away</source>
        <translation>Vos applications et fenêtres pour une tâche, à un clic</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Bande défilante</translation>
    </message>
    <message>
        <source>Windows as columns that slide sideways</source>
        <translation>Les fenêtres en colonnes qui glissent sur le côté</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaïque auto</translation>
    </message>
    <message>
        <source>Every window tiled as it opens</source>
        <translation>Chaque fenêtre en mosaïque dès son ouverture</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>One window, everything else out of the way</source>
        <translation>Une seule fenêtre, tout le reste à l’écart</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More about %1</source>
        <translation>En savoir plus sur %1</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Tidewell isn&apos;t ready yet.</source>
        <translation>Tidewell n’est pas encore prêt.</translation>
    </message>
    <message>
        <source>Tidewell is paused.</source>
        <translation>Tidewell est en pause.</translation>
    </message>
    <message>
        <source> is archived. Restore it in Settings → Scenes.</source>
        <translation> est archivée. Restaurez-la dans Paramètres → Scènes.</translation>
    </message>
    <message>
        <source>That Scene was deleted.</source>
        <translation>Cette Scène a été supprimée.</translation>
    </message>
</context>
<context>
    <name>IntroMonitor</name>
    <message>
        <source>Windows on both screens</source>
        <translation>Des fenêtres sur les deux écrans</translation>
    </message>
    <message>
        <source>Unplugged: all on the laptop</source>
        <translation>Débranché&#xa0;: tout sur le portable</translation>
    </message>
    <message>
        <source>Plugged back: every window where it was</source>
        <translation>Rebranché&#xa0;: chaque fenêtre à sa place</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Its apps open</source>
        <translation>Ses applications s’ouvrent</translation>
    </message>
    <message>
        <source>Anything not running starts by itself.</source>
        <translation>Ce qui ne tourne pas démarre tout seul.</translation>
    </message>
    <message>
        <source>Windows land where you left them</source>
        <translation>Les fenêtres arrivent là où vous les avez laissées</translation>
    </message>
    <message>
        <source>Move one and the Scene remembers when you leave.</source>
        <translation>Déplacez-en une et la Scène s’en souvient quand vous en sortez.</translation>
    </message>
    <message>
        <source>The rest gets out of the way</source>
        <translation>Le reste s’écarte</translation>
    </message>
    <message>
        <source>Other apps hide. They never quit, and nothing is lost.</source>
        <translation>Les autres applications se masquent. Elles ne sont jamais quittées, et rien n’est perdu.</translation>
    </message>
</context>
<context>
    <name>IntroSwitching</name>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
</context>
<context>
    <name>IntroTrust</name>
    <message>
        <source>You go first</source>
        <translation>C’est vous qui commencez</translation>
    </message>
    <message>
        <source>Tidewell leaves your windows alone until your first switch.</source>
        <translation>Tidewell ne touche pas à vos fenêtres avant votre premier changement de Scène.</translation>
    </message>
    <message>
        <source>Undo any time</source>
        <translation>Annuler à tout moment</translation>
    </message>
    <message>
        <source>Press %1 and every window goes back to where it just was.</source>
        <translation>Appuyez sur %1 et chaque fenêtre revient là où elle était à l’instant.</translation>
    </message>
    <message>
        <source>One click and every window goes back to where it just was.</source>
        <translation>Un clic et chaque fenêtre revient là où elle était à l’instant.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Reste sur cet ordinateur</translation>
    </message>
    <message>
        <source>No account and no tracking. Your windows are never recorded or sent anywhere.</source>
        <translation>Ni compte ni pistage. Vos fenêtres ne sont jamais enregistrées ni envoyées nulle part.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Launch at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
</context>
<context>
    <name>LayoutCard</name>
    <message>
        <source>Apps you open later stay where they open instead of joining the tiles.</source>
        <translation>Les applications ouvertes ensuite restent là où elles s’ouvrent au lieu de rejoindre la mosaïque.</translation>
    </message>
    <message>
        <source>Edit Apps…</source>
        <translation>Modifier les applications…</translation>
    </message>
</context>
<context>
    <name>LiftCard</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Launch at login couldn&apos;t be changed: </source>
        <translation>Impossible de modifier l’ouverture à la connexion&#xa0;: </translation>
    </message>
</context>
<context>
    <name>MakeItYoursStep</name>
    <message>
        <source>A few choices to start with. Change any of them later in Settings.</source>
        <translation>Quelques choix pour commencer. Modifiez-les plus tard dans les Paramètres.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Les raccourcis commencent par</translation>
    </message>
    <message>
        <source>Changes your main shortcuts all at once.</source>
        <translation>Change d’un coup vos principaux raccourcis.</translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation>Mettre en évidence la fenêtre active</translation>
    </message>
    <message>
        <source>So you always know where you&apos;re typing.</source>
        <translation>Pour toujours savoir où vous tapez.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Tile windows as they open</source>
        <translation>Mettre les fenêtres en mosaïque à leur ouverture</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Principale + côté</translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation>Fenêtres par écran</translation>
    </message>
    <message>
        <source>Past this, new windows stack.</source>
        <translation>Au-delà, les nouvelles fenêtres s’empilent.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>MenuBarHint</name>
    <message>
        <source>Tidewell lives here</source>
        <translation>Tidewell se trouve ici</translation>
    </message>
    <message>
        <source>Click it any time to switch Scenes.</source>
        <translation>Cliquez dessus à tout moment pour changer de Scène.</translation>
    </message>
</context>
<context>
    <name>NewSceneRow</name>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle Scène</translation>
    </message>
</context>
<context>
    <name>NoShortcuts</name>
    <message>
        <source>this desk has no Shortcuts app</source>
        <translation>ce bureau n’a pas l’application Raccourcis</translation>
    </message>
</context>
<context>
    <name>NowCard</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume Tidewell</source>
        <translation>Reprendre Tidewell</translation>
    </message>
    <message>
        <source>Pause Tidewell</source>
        <translation>Mettre Tidewell en pause</translation>
    </message>
</context>
<context>
    <name>OnboardingIntro</name>
    <message>
        <source>A Scene is a desk you can come back to.</source>
        <translation>Une Scène est un bureau auquel vous pouvez revenir.</translation>
    </message>
    <message>
        <source>Your apps, where you put them, and nothing else in the way.</source>
        <translation>Vos applications, là où vous les avez mises, et rien d’autre pour vous gêner.</translation>
    </message>
    <message>
        <source>Unplug your monitor. Plug it back.</source>
        <translation>Débranchez votre écran. Rebranchez-le.</translation>
    </message>
    <message>
        <source>One key. Your whole desk.</source>
        <translation>Une touche. Tout votre bureau.</translation>
    </message>
    <message>
        <source>Each kind of work gets its own desk. Press a key and your computer changes over.</source>
        <translation>Chaque type de travail a son propre bureau. Appuyez sur une touche et votre ordinateur bascule.</translation>
    </message>
    <message>
        <source>The desk moves your windows to the laptop and doesn&apos;t always put them back. Tidewell does.</source>
        <translation>Le bureau déplace vos fenêtres vers le portable et ne les remet pas toujours en place. Tidewell, si.</translation>
    </message>
    <message>
        <source>Nothing moves until you say so.</source>
        <translation>Rien ne bouge tant que vous ne le décidez pas.</translation>
    </message>
    <message>
        <source>You stay in charge of your desk from the first switch.</source>
        <translation>Vous gardez la main sur votre bureau dès le premier changement.</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Passer l’introduction</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Set Up Tidewell</source>
        <translation>Configurer Tidewell</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3%4</source>
        <translation>Étape %1 sur %2&#xa0;: %3%4</translation>
    </message>
    <message>
        <source>, done</source>
        <translation>, terminée</translation>
    </message>
    <message>
        <source>, current</source>
        <translation>, en cours</translation>
    </message>
    <message>
        <source>See the Introduction</source>
        <translation>Voir l’introduction</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Passer la configuration</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Skip This Step</source>
        <translation>Passer cette étape</translation>
    </message>
    <message>
        <source>Start Using Tidewell</source>
        <translation>Commencer à utiliser Tidewell</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation>Cliquez sur l’une d’elles pour la voir.</translation>
    </message>
    <message>
        <source>You won&apos;t need these today. Each one is here when you do.</source>
        <translation>Vous n’en aurez pas besoin aujourd’hui. Chacune sera là le moment venu.</translation>
    </message>
    <message>
        <source>Tidewell starts now. You can come back to this from the tray icon or Settings.</source>
        <translation>Tidewell démarre maintenant. Vous pourrez revenir ici depuis l&apos;icône de la zone de notification ou les Paramètres.</translation>
    </message>
</context>
<context>
    <name>OpensWithCard</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation>Ajouter des fichiers ou des dossiers</translation>
    </message>
    <message>
        <source>https://… or a copied Notes link</source>
        <translation>https://… ou un lien Notes copié</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Pin Selected Message</source>
        <translation>Épingler le message sélectionné</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Bande défilante</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaïque auto</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>PanelModel</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Empiler</translation>
    </message>
    <message>
        <source>Full width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Mode concentration</translation>
    </message>
    <message>
        <source>The front window fills its screen. Again puts it back.</source>
        <translation>La fenêtre au premier plan remplit son écran. Recommencer la remet en place.</translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation>Espace épuré</translation>
    </message>
    <message>
        <source>The same, over a plain backdrop, for sharing your screen.</source>
        <translation>La même chose, sur un fond uni, pour partager votre écran.</translation>
    </message>
    <message>
        <source>No peek</source>
        <translation>Anti-regard</translation>
    </message>
    <message>
        <source>Every window but the one you point at goes dim.</source>
        <translation>Toutes les fenêtres sauf celle que vous pointez s’assombrissent.</translation>
    </message>
</context>
<context>
    <name>PauseCard</name>
    <message>
        <source>Tidewell is paused</source>
        <translation>Tidewell est en pause</translation>
    </message>
    <message>
        <source>Tidewell is running</source>
        <translation>Tidewell est actif</translation>
    </message>
    <message>
        <source>Shortcuts, the strip and monitor memory are off.</source>
        <translation>Les raccourcis, la bande et la mémoire des écrans sont désactivés.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>PausedBadge</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes in a later version of Tidewell.</source>
        <translation>Cette page arrive dans une version ultérieure de Tidewell.</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation>Ouvrir le port localhost</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
</context>
<context>
    <name>SceneEditorView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Capturer le bureau actuel</translation>
    </message>
    <message>
        <source>Replaces this Scene&apos;s apps and window positions for the displays connected now.</source>
        <translation>Remplace les applications et les positions de fenêtre de cette Scène pour les écrans branchés actuellement.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Opens with the Scene</source>
        <translation>S’ouvre avec la Scène</translation>
    </message>
    <message>
        <source>When switching here</source>
        <translation>En passant à cette Scène</translation>
    </message>
    <message>
        <source>System while this Scene is on</source>
        <translation>Système pendant cette Scène</translation>
    </message>
    <message>
        <source>Code project</source>
        <translation>Projet de code</translation>
    </message>
    <message>
        <source>Keep or share</source>
        <translation>Garder ou partager</translation>
    </message>
    <message>
        <source>Restore Scene</source>
        <translation>Restaurer la Scène</translation>
    </message>
    <message>
        <source>Archive Scene</source>
        <translation>Archiver la Scène</translation>
    </message>
    <message>
        <source>Export Scene…</source>
        <translation>Exporter la Scène…</translation>
    </message>
    <message>
        <source>Delete Scene…</source>
        <translation>Supprimer la Scène…</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Its apps stay open. This can&apos;t be undone.</source>
        <translation>Ses applications restent ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Passer à %1</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>No Scenes yet</source>
        <translation>Aucune Scène pour l’instant</translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts their windows where you like them.</source>
        <translation>Une Scène ouvre vos applications et place leurs fenêtres là où vous les aimez.</translation>
    </message>
    <message>
        <source>Make a Scene</source>
        <translation>Créer une Scène</translation>
    </message>
    <message>
        <source>Import Scene…</source>
        <translation>Importer une Scène…</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctionnalités</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Your desk is ready</source>
        <translation>Votre bureau est prêt</translation>
    </message>
    <message>
        <source>%1 to change</source>
        <translation>À modifier&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2 settings are as Tidewell needs. These tick by themselves.</source>
        <translation>%1 paramètres sur %2 sont tels que Tidewell en a besoin. Ils se cochent d’eux-mêmes.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Needs a change</source>
        <translation>À modifier</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Activate, then press the new keys</source>
        <translation>Activez, puis appuyez sur les nouvelles touches</translation>
    </message>
</context>
<context>
    <name>ShortcutSheetView</name>
    <message>
        <source>Tidewell shortcuts</source>
        <translation>Raccourcis de Tidewell</translation>
    </message>
    <message>
        <source>Change any of them in Settings → Shortcuts. Press Esc to close.</source>
        <translation>Modifiez-les dans Paramètres → Raccourcis. Appuyez sur Échap pour fermer.</translation>
    </message>
</context>
<context>
    <name>ShortcutsPage</name>
    <message>
        <source>Shortcuts start once Tidewell is running on this desk.</source>
        <translation>Les raccourcis démarrent dès que Tidewell tourne sur ce bureau.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Les raccourcis commencent par</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the new keys. Backspace turns it off, Esc keeps it as it was. A shortcut already used here moves to the new action. If one does nothing, or another app reacts too, that app uses the same keys: pick others or change the prefix.</source>
        <translation>Cliquez sur un raccourci, puis appuyez sur les nouvelles touches. Retour arrière le désactive, Échap le laisse tel quel. Un raccourci déjà utilisé ici passe à la nouvelle action. Si l’un d’eux ne fait rien, ou si une autre application réagit aussi, c’est que cette application utilise les mêmes touches&#xa0;: choisissez-en d’autres ou changez le préfixe.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Rétablir les raccourcis par défaut</translation>
    </message>
    <message>
        <source>Use Vim Keys</source>
        <translation>Utiliser les touches Vim</translation>
    </message>
    <message>
        <source>Import from Rectangle…</source>
        <translation>Importer depuis Rectangle…</translation>
    </message>
    <message>
        <source>Vim keys: Ctrl+Alt+H and Ctrl+Alt+L move along the strip, Ctrl+Alt+J stacks, Ctrl+Alt+K changes the width, Ctrl+Alt+U undoes. Add Super to H or L to move a window between displays.</source>
        <translation>Touches Vim&#xa0;: Ctrl+Alt+H et Ctrl+Alt+L parcourent la bande, Ctrl+Alt+J empile, Ctrl+Alt+K change la largeur, Ctrl+Alt+U annule. Ajoutez Super à H ou L pour déplacer une fenêtre d’un écran à l’autre.</translation>
    </message>
    <message>
        <source>Tidewell gets the key only once the other lets it go; until then it shows as taken.</source>
        <translation>Tidewell n’obtient la touche qu’une fois que l’autre la libère&#xa0;; d’ici là, elle apparaît comme prise.</translation>
    </message>
    <message>
        <source>Use Anyway</source>
        <translation>Utiliser quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Rechercher dans les paramètres</translation>
    </message>
</context>
<context>
    <name>SidebarRow</name>
    <message>
        <source>%1, %2 to change</source>
        <translation>%1, à modifier&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 desk settings to change</source>
        <translation>Paramètres du bureau à modifier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle Scène</translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts every window back where it belongs, with one key.</source>
        <translation>Une Scène ouvre vos applications et remet chaque fenêtre à sa place, d’une seule touche.</translation>
    </message>
    <message>
        <source>Save this desk</source>
        <translation>Enregistrer ce bureau</translation>
    </message>
    <message>
        <source>Open and place the windows you want, and they&apos;ll show here, ready to capture.</source>
        <translation>Ouvrez et placez les fenêtres voulues&#xa0;: elles apparaîtront ici, prêtes à être capturées.</translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation>Capturer mon bureau</translation>
    </message>
    <message>
        <source>Or start from</source>
        <translation>Ou partir de</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter %1</translation>
    </message>
</context>
<context>
    <name>StripPage</name>
    <message>
        <source>Scrolling strip</source>
        <translation>Bande défilante</translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Undo puts them back.</source>
        <translation>Les fenêtres s’alignent en colonnes qui dépassent de l’écran. Annuler les remet en place.</translation>
    </message>
    <message>
        <source>The desktop may move between workspaces with one of these; pick the other.</source>
        <translation>Le bureau utilise peut-être l’un de ces gestes pour changer d’espace de travail&#xa0;; choisissez l’autre.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation>Trois doigts</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Quatre doigts</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Set the strip&apos;s keys in Settings → Shortcuts.</source>
        <translation>Réglez les touches de la bande dans Paramètres → Raccourcis.</translation>
    </message>
    <message>
        <source>Swipe on the touchpad</source>
        <translation>Balayer sur le pavé tactile</translation>
    </message>
</context>
<context>
    <name>SwitchingCard</name>
    <message>
        <source>Finish the invoice</source>
        <translation>Terminer la facture</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove switch at %1</source>
        <translation>Supprimer le changement à %1</translation>
    </message>
    <message>
        <source>Add a Time</source>
        <translation>Ajouter une heure</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Y passer</translation>
    </message>
    <message>
        <source>Wait for a pause</source>
        <translation>Attendre une pause</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Demander d’abord</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation>Nom de la playlist</translation>
    </message>
</context>
<context>
    <name>SystemCard</name>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Start from %1</source>
        <translation>Partir de %1</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Partir de zéro</translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Runs on this computer</source>
        <translation>Fonctionne sur cet ordinateur</translation>
    </message>
    <message>
        <source>No account and no cloud.</source>
        <translation>Ni compte ni cloud.</translation>
    </message>
    <message>
        <source>Doesn&apos;t record what&apos;s on screen</source>
        <translation>N’enregistre pas ce qui est à l’écran</translation>
    </message>
    <message>
        <source>It moves windows without reading what&apos;s in them. Browser tabs are read only when you capture a Scene, and the support log has no window titles.</source>
        <translation>Il déplace les fenêtres sans lire leur contenu. Les onglets du navigateur ne sont lus que lorsque vous capturez une Scène, et le journal d’assistance ne contient aucun titre de fenêtre.</translation>
    </message>
    <message>
        <source>No tracking</source>
        <translation>Aucun pistage</translation>
    </message>
    <message>
        <source>The update check is the only thing Tidewell sends, and nothing else leaves this computer unless you email support.</source>
        <translation>La recherche de mises à jour est la seule chose que Tidewell envoie, et rien d’autre ne quitte cet ordinateur, sauf si vous écrivez à l’assistance.</translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer unless you email support.</source>
        <translation>Tidewell n’envoie rien, et rien ne quitte cet ordinateur, sauf si vous écrivez à l’assistance.</translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer.</source>
        <translation>Tidewell n’envoie rien, et rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>Check for updates every day</source>
        <translation>Rechercher des mises à jour chaque jour</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Rechercher maintenant</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Copy Diagnostics in General, then paste it into the email.</source>
        <translation>Copiez les diagnostics dans Général, puis collez-les dans le courriel.</translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation>Suggérer une fonctionnalité</translation>
    </message>
    <message>
        <source>Count activity</source>
        <translation>Compter l’activité</translation>
    </message>
    <message>
        <source>Numbers only, kept on this computer. Never app names or window titles.</source>
        <translation>Seulement des nombres, gardés sur cet ordinateur. Jamais de noms d’application ni de titres de fenêtre.</translation>
    </message>
    <message>
        <source>Reset activity</source>
        <translation>Réinitialiser l’activité</translation>
    </message>
    <message>
        <source>Start every count again from zero.</source>
        <translation>Remettre tous les compteurs à zéro.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Aucune pour l’instant</translation>
    </message>
    <message>
        <source>Set one for the front app from the menu: Rule for….</source>
        <translation>Créez-en une pour l’application au premier plan depuis le menu&#xa0;: Règle pour….</translation>
    </message>
    <message>
        <source>Switch Scene when focusing an app from another Scene</source>
        <translation>Changer de Scène en activant une application d’une autre Scène</translation>
    </message>
    <message>
        <source>Alt+Tab to an app that only another Scene has, and Tidewell switches to that Scene. The file manager never switches.</source>
        <translation>Passez avec Alt+Tab à une application que seule une autre Scène contient, et Tidewell passe à cette Scène. Le gestionnaire de fichiers ne fait jamais changer de Scène.</translation>
    </message>
    <message>
        <source>Esc shows the screen again. A soft sound plays when the Scene is ready.</source>
        <translation>Échap réaffiche l’écran. Un son doux retentit quand la Scène est prête.</translation>
    </message>
    <message>
        <source>Strip animation</source>
        <translation>Animation de la bande</translation>
    </message>
    <message>
        <source>The desk may use one of these for its own gestures, such as changing workspaces; pick the other.</source>
        <translation>Le bureau utilise peut-être l’un de ces gestes, par exemple pour changer d’espace de travail&#xa0;; choisissez l’autre.</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaïque auto</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation>Fenêtres par écran</translation>
    </message>
    <message>
        <source>Hover bar</source>
        <translation>Barre de survol</translation>
    </message>
    <message>
        <source>Rest the pointer on the top middle of the active window for its stack and quick actions.</source>
        <translation>Posez le pointeur en haut au milieu de la fenêtre active pour voir sa pile et ses actions rapides.</translation>
    </message>
    <message>
        <source>Snap to Screen Edges</source>
        <translation>Aimanter aux bords de l’écran</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Main + side, Main on top and Centre focus. Drag its shared edge to change it, or give it keys in Shortcuts → Windows.</source>
        <translation>Principale + côté, Principale en haut et Focus central. Faites glisser son bord commun pour la redimensionner, ou attribuez-lui des touches dans Raccourcis → Fenêtres.</translation>
    </message>
    <message>
        <source>When a screen is full</source>
        <translation>Quand un écran est plein</translation>
    </message>
    <message>
        <source>The hover bar shows a tile&apos;s stack; Shortcuts → Windows has a key for the next stacked window.</source>
        <translation>La barre de survol montre la pile d’une case&#xa0;; Raccourcis → Fenêtres a une touche pour la fenêtre empilée suivante.</translation>
    </message>
    <message>
        <source>Swap tiles only with Super held</source>
        <translation>N’échanger les cases qu’avec Super enfoncée</translation>
    </message>
    <message>
        <source>A plain drag then puts the window back, so nothing moves by accident.</source>
        <translation>Un simple glisser remet alors la fenêtre en place&#xa0;: rien ne bouge par accident.</translation>
    </message>
    <message>
        <source>Learnt window sizes</source>
        <translation>Tailles de fenêtre apprises</translation>
    </message>
    <message>
        <source>An app that won&apos;t fit its tile floats, and Tidewell remembers its size. Forget them if an app now fits.</source>
        <translation>Une application qui ne tient pas dans sa case devient flottante, et Tidewell retient sa taille. Oubliez-les si une application tient désormais.</translation>
    </message>
    <message>
        <source>Keep free on every screen</source>
        <translation>Garder libre sur chaque écran</translation>
    </message>
    <message>
        <source>For another dock or bar such as SketchyBar. Each display can have its own in the Displays menu.</source>
        <translation>Pour un autre dock ou une autre barre, comme SketchyBar. Chaque écran peut avoir le sien dans le menu Écrans.</translation>
    </message>
    <message>
        <source>Focus mode and Clean Space</source>
        <translation>Mode concentration et Espace épuré</translation>
    </message>
    <message>
        <source>Focus mode fills the screen with one window; Clean Space does that on a plain background for screen sharing. Both are on the panel&apos;s Focus page; doing it again puts everything back.</source>
        <translation>Le mode concentration remplit l’écran avec une fenêtre&#xa0;; Espace épuré fait de même sur un fond uni pour le partage d’écran. Les deux se trouvent sur la page Concentration du panneau&#xa0;; recommencer remet tout en place.</translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation>Voile anti-regard</translation>
    </message>
    <message>
        <source>No peek dims every window but the one you point at, or the front one.</source>
        <translation>Anti-regard assombrit toutes les fenêtres sauf celle que vous pointez, ou celle au premier plan.</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordures</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Focus follows mouse</source>
        <translation>Le focus suit la souris</translation>
    </message>
    <message>
        <source>Resting the pointer on a window brings it forward.</source>
        <translation>Poser le pointeur sur une fenêtre la fait passer au premier plan.</translation>
    </message>
    <message>
        <source>Mouse follows focus</source>
        <translation>La souris suit le focus</translation>
    </message>
    <message>
        <source>A window that takes focus brings the pointer to it.</source>
        <translation>Une fenêtre qui prend le focus y amène le pointeur.</translation>
    </message>
    <message>
        <source>Show advanced features</source>
        <translation>Afficher les fonctionnalités avancées</translation>
    </message>
    <message>
        <source>Turns on the Advanced page and the extra menus, where these are set up.</source>
        <translation>Active la page Avancé et les menus supplémentaires, où elles se règlent.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Put windows back when a monitor connects</source>
        <translation>Remettre les fenêtres en place au branchement d’un écran</translation>
    </message>
    <message>
        <source>Every window goes back where it was on that set of displays, also after sleep.</source>
        <translation>Chaque fenêtre revient là où elle était pour cette configuration d’écrans, même après une mise en veille.</translation>
    </message>
    <message>
        <source>Show the sorn when switching</source>
        <translation>Afficher le sorn au changement de Scène</translation>
    </message>
    <message>
        <source>Switching again within 30 seconds plays a shorter one.</source>
        <translation>Un nouveau changement dans les 30 secondes en joue un plus court.</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Afficher dans la barre des tâches</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Bande défilante</translation>
    </message>
    <message>
        <source>Auto-tile, screen modes, schedules, Scene extras and more shortcuts, in an Advanced tab and the menu. Everything there starts off.</source>
        <translation>Mosaïque auto, modes d’écran, programmations, extras de Scène et d’autres raccourcis, dans un onglet Avancé et le menu. Tout y est désactivé au départ.</translation>
    </message>
    <message>
        <source>Setup guide</source>
        <translation>Guide de configuration</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>Support log</source>
        <translation>Journal d’assistance</translation>
    </message>
    <message>
        <source>The log holds switches, display changes and problems, with no window titles. Paste it into a support email.</source>
        <translation>Le journal contient les changements de Scène, les changements d’écran et les problèmes, sans aucun titre de fenêtre. Collez-le dans un courriel à l’assistance.</translation>
    </message>
    <message>
        <source>Only tile this Scene&apos;s apps</source>
        <translation>Ne mettre en mosaïque que les applications de cette Scène</translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation>Y passer au branchement de l’écran</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Fichiers et dossiers</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation>Message de courriel</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Onglets du navigateur</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>Undo Layout puts a picture back, but not a moving wallpaper.</source>
        <translation>Annuler la disposition remet une image, mais pas un fond d’écran animé.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation>Ouvrir le port localhost</translation>
    </message>
    <message>
        <source>Start the dev server with Runnelo</source>
        <translation>Lancer le serveur de développement avec Runnelo</translation>
    </message>
    <message>
        <source>Runnelo starts the stack you saved for this folder.</source>
        <translation>Runnelo lance la pile enregistrée pour ce dossier.</translation>
    </message>
    <message>
        <source>Envarro .env profile</source>
        <translation>Profil .env Envarro</translation>
    </message>
    <message>
        <source>Envarro asks for your password or fingerprint before a protected profile.</source>
        <translation>Envarro demande votre mot de passe ou votre empreinte avant un profil protégé.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivée</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>An archived Scene keeps its layout but leaves the menu, the switcher, its number shortcut and every trigger.</source>
        <translation>Une Scène archivée garde sa disposition mais quitte le menu, le sélecteur de Scènes, son raccourci numéroté et tous ses déclencheurs.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Saves this Scene as a file you can import on another computer.</source>
        <translation>Enregistre cette Scène dans un fichier que vous pouvez importer sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Les raccourcis commencent par</translation>
    </message>
    <message>
        <source>Moves every shortcut with these keys at once. The hold switcher&apos;s key stays.</source>
        <translation>Change d’un coup tous les raccourcis qui utilisent ces touches. La touche du sélecteur à maintenir ne change pas.</translation>
    </message>
    <message>
        <source>See them all</source>
        <translation>Les voir tous</translation>
    </message>
    <message>
        <source>Strip column widths (%)</source>
        <translation>Largeurs des colonnes de la bande (%)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Heure de la journée</translation>
    </message>
    <message>
        <source>At those times</source>
        <translation>À ces heures</translation>
    </message>
    <message>
        <source>Play a playlist in the media player</source>
        <translation>Lire une playlist dans le lecteur multimédia</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>Sortie audio</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Masquer les icônes du bureau</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qu’elle fait</translation>
    </message>
    <message>
        <source>When to use it</source>
        <translation>Quand s’en servir</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>Comment s’en servir</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Bon à savoir</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Same as the desk</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>%1 · Windows in place: %2</source>
        <translation>%1 · Fenêtres en place&#xa0;: %2</translation>
    </message>
    <message>
        <source>switching apps</source>
        <translation>changer d’application</translation>
    </message>
    <message>
        <source>switching an app&apos;s windows</source>
        <translation>passer d’une fenêtre à l’autre d’une application</translation>
    </message>
    <message>
        <source>moving between the desk&apos;s panels</source>
        <translation>passer d’un panneau du bureau à l’autre</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>exécuter une commande</translation>
    </message>
    <message>
        <source>the window menu</source>
        <translation>le menu de la fenêtre</translation>
    </message>
    <message>
        <source>showing the apps</source>
        <translation>afficher les applications</translation>
    </message>
    <message>
        <source>switching input sources</source>
        <translation>changer de source de saisie</translation>
    </message>
    <message>
        <source>the notification list</source>
        <translation>la liste des notifications</translation>
    </message>
    <message>
        <source>hiding a window</source>
        <translation>masquer une fenêtre</translation>
    </message>
    <message>
        <source>tiling a window</source>
        <translation>mettre une fenêtre en mosaïque</translation>
    </message>
    <message>
        <source>moving a workspace left</source>
        <translation>déplacer un espace de travail vers la gauche</translation>
    </message>
    <message>
        <source>moving a workspace right</source>
        <translation>déplacer un espace de travail vers la droite</translation>
    </message>
    <message>
        <source>switching windows</source>
        <translation>changer de fenêtre</translation>
    </message>
    <message>
        <source>switching activities</source>
        <translation>changer d’activité</translation>
    </message>
    <message>
        <source>KRunner</source>
        <translation>KRunner</translation>
    </message>
    <message>
        <source>showing the desktop</source>
        <translation>afficher le bureau</translation>
    </message>
    <message>
        <source>moving to a desktop</source>
        <translation>aller à un bureau</translation>
    </message>
    <message>
        <source>closing an app by force</source>
        <translation>forcer la fermeture d’une application</translation>
    </message>
    <message>
        <source>finding an app</source>
        <translation>rechercher une application</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>ouvrir un terminal</translation>
    </message>
    <message>
        <source>moving between workspaces</source>
        <translation>passer d’un espace de travail à l’autre</translation>
    </message>
    <message>
        <source>moving to a workspace</source>
        <translation>aller à un espace de travail</translation>
    </message>
    <message>
        <source>moving between desktops</source>
        <translation>passer d’un bureau à l’autre</translation>
    </message>
    <message>
        <source>sending a window to another desktop</source>
        <translation>envoyer une fenêtre sur un autre bureau</translation>
    </message>
    <message>
        <source>sending a window to the back</source>
        <translation>mettre une fenêtre en arrière-plan</translation>
    </message>
    <message>
        <source>the file manager</source>
        <translation>le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>the launcher</source>
        <translation>le lanceur d’applications</translation>
    </message>
    <message>
        <source>moving a window to a workspace</source>
        <translation>déplacer une fenêtre vers un espace de travail</translation>
    </message>
    <message>
        <source>moving the focus</source>
        <translation>déplacer le focus</translation>
    </message>
    <message>
        <source>moving a window</source>
        <translation>déplacer une fenêtre</translation>
    </message>
    <message>
        <source>splitting</source>
        <translation>diviser</translation>
    </message>
    <message>
        <source>changing the layout</source>
        <translation>changer la disposition</translation>
    </message>
    <message>
        <source>resizing</source>
        <translation>redimensionner</translation>
    </message>
    <message>
        <source>floating windows</source>
        <translation>les fenêtres flottantes</translation>
    </message>
    <message>
        <source>locking the screen</source>
        <translation>verrouiller l’écran</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>le plein écran</translation>
    </message>
    <message>
        <source>closing a window</source>
        <translation>fermer une fenêtre</translation>
    </message>
    <message>
        <source>Scene switcher (hold, tap for last Scene)</source>
        <translation>Sélecteur de Scènes (maintenir, appui bref pour la dernière Scène)</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Annuler la disposition</translation>
    </message>
    <message>
        <source>Move window to next display</source>
        <translation>Déplacer la fenêtre vers l’écran suivant</translation>
    </message>
    <message>
        <source>Move window to previous display</source>
        <translation>Déplacer la fenêtre vers l’écran précédent</translation>
    </message>
    <message>
        <source>Strip: focus column left</source>
        <translation>Bande&#xa0;: activer la colonne de gauche</translation>
    </message>
    <message>
        <source>Strip: focus column right</source>
        <translation>Bande&#xa0;: activer la colonne de droite</translation>
    </message>
    <message>
        <source>Strip: next column width</source>
        <translation>Bande&#xa0;: largeur de colonne suivante</translation>
    </message>
    <message>
        <source>Strip: stack or unstack window</source>
        <translation>Bande&#xa0;: empiler ou désempiler la fenêtre</translation>
    </message>
    <message>
        <source>Switch window in this Scene (hold)</source>
        <translation>Changer de fenêtre dans cette Scène (maintenir)</translation>
    </message>
    <message>
        <source>Stash window at the screen edge</source>
        <translation>Mettre la fenêtre de côté au bord de l’écran</translation>
    </message>
    <message>
        <source>Focus mode (again puts everything back)</source>
        <translation>Mode concentration (recommencer remet tout en place)</translation>
    </message>
    <message>
        <source>Clean Space for screen sharing</source>
        <translation>Espace épuré pour le partage d’écran</translation>
    </message>
    <message>
        <source>Bring the next stacked window forward</source>
        <translation>Amener la fenêtre empilée suivante au premier plan</translation>
    </message>
    <message>
        <source>Main window bigger</source>
        <translation>Fenêtre principale plus grande</translation>
    </message>
    <message>
        <source>Main window smaller</source>
        <translation>Fenêtre principale plus petite</translation>
    </message>
    <message>
        <source>Main window back to its size</source>
        <translation>Fenêtre principale à sa taille d’origine</translation>
    </message>
    <message>
        <source>Turn Tidewell on or off</source>
        <translation>Activer ou désactiver Tidewell</translation>
    </message>
    <message>
        <source>Strip: full width (again goes back)</source>
        <translation>Bande&#xa0;: pleine largeur (recommencer revient en arrière)</translation>
    </message>
    <message>
        <source>Strip: centre this column</source>
        <translation>Bande&#xa0;: centrer cette colonne</translation>
    </message>
    <message>
        <source>Strip: column wider</source>
        <translation>Bande&#xa0;: colonne plus large</translation>
    </message>
    <message>
        <source>Strip: column narrower</source>
        <translation>Bande&#xa0;: colonne plus étroite</translation>
    </message>
    <message>
        <source>Strip: stack into the right column</source>
        <translation>Bande&#xa0;: empiler dans la colonne de droite</translation>
    </message>
    <message>
        <source>Strip: pop window out to the left</source>
        <translation>Bande&#xa0;: sortir la fenêtre vers la gauche</translation>
    </message>
    <message>
        <source>Strip: pop window out to the right</source>
        <translation>Bande&#xa0;: sortir la fenêtre vers la droite</translation>
    </message>
    <message>
        <source>Strip: move window up the stack</source>
        <translation>Bande&#xa0;: monter la fenêtre dans la pile</translation>
    </message>
    <message>
        <source>Strip: move window down the stack</source>
        <translation>Bande&#xa0;: descendre la fenêtre dans la pile</translation>
    </message>
    <message>
        <source>Strip: window taller in its stack</source>
        <translation>Bande&#xa0;: fenêtre plus haute dans sa pile</translation>
    </message>
    <message>
        <source>Strip: window shorter in its stack</source>
        <translation>Bande&#xa0;: fenêtre moins haute dans sa pile</translation>
    </message>
    <message>
        <source>Strip: equal heights in the stack</source>
        <translation>Bande&#xa0;: hauteurs égales dans la pile</translation>
    </message>
    <message>
        <source>Strip: move column left</source>
        <translation>Bande&#xa0;: déplacer la colonne vers la gauche</translation>
    </message>
    <message>
        <source>Strip: move column right</source>
        <translation>Bande&#xa0;: déplacer la colonne vers la droite</translation>
    </message>
    <message>
        <source>Strip: first window</source>
        <translation>Bande&#xa0;: première fenêtre</translation>
    </message>
    <message>
        <source>Strip: last window</source>
        <translation>Bande&#xa0;: dernière fenêtre</translation>
    </message>
    <message>
        <source>Show every shortcut</source>
        <translation>Afficher tous les raccourcis</translation>
    </message>
    <message>
        <source>Leave the Scene (windows stay where they are)</source>
        <translation>Sortir de la Scène (les fenêtres restent en place)</translation>
    </message>
    <message>
        <source>sets of displays past %1</source>
        <translation>les configurations d’écrans au-delà de %1</translation>
    </message>
    <message>
        <source>window places past %1 for one set of displays</source>
        <translation>les places de fenêtre au-delà de %1 pour une configuration d’écrans</translation>
    </message>
    <message>
        <source>files past %1</source>
        <translation>les fichiers au-delà de %1</translation>
    </message>
    <message>
        <source>browsers past %1</source>
        <translation>les navigateurs au-delà de %1</translation>
    </message>
    <message>
        <source>tabs past %1 for one browser</source>
        <translation>les onglets au-delà de %1 pour un navigateur</translation>
    </message>
    <message>
        <source>the note past %1 characters</source>
        <translation>la note au-delà de %1 caractères</translation>
    </message>
    <message>
        <source>links past %1</source>
        <translation>les liens au-delà de %1</translation>
    </message>
    <message>
        <source>Saved positions</source>
        <translation>Positions enregistrées</translation>
    </message>
    <message>
        <source>%1 app</source>
        <translation>%1 application</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <translation>%1 applications</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>en veille</translation>
    </message>
    <message>
        <source>Reopen Tidewell in %1?</source>
        <translation>Rouvrir Tidewell en %1&#xa0;?</translation>
    </message>
    <message>
        <source>Reopen Tidewell in the desk&apos;s language?</source>
        <translation>Rouvrir Tidewell dans la langue du bureau&#xa0;?</translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t reopen. The language applies the next time it starts.</source>
        <translation>Tidewell n’a pas pu se rouvrir. La langue s’appliquera au prochain démarrage.</translation>
    </message>
    <message>
        <source>Scene restored</source>
        <translation>Scène restaurée</translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation>Échec de la disposition des fenêtres</translation>
    </message>
    <message>
        <source>Scene arrival</source>
        <translation>Arrivée dans une Scène</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Switch to %1?</source>
        <translation>Passer à %1&#xa0;?</translation>
    </message>
    <message>
        <source>It&apos;s time for this Scene.</source>
        <translation>C’est l’heure de cette Scène.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Y passer</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>How auto-tile lays windows out.</source>
        <translation>Comment la mosaïque auto dispose les fenêtres.</translation>
    </message>
    <message>
        <source>Which apps tile, and which are left alone.</source>
        <translation>Quelles applications se mettent en mosaïque, et lesquelles sont laissées telles quelles.</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>How the scrolling strip moves.</source>
        <translation>Comment la bande défilante se déplace.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Screen modes, borders and the mouse.</source>
        <translation>Modes d’écran, bordures et souris.</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Changement de Scène</translation>
    </message>
    <message>
        <source>What happens around a Scene switch.</source>
        <translation>Ce qui se passe autour d’un changement de Scène.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Principale + côté</translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation>Principale en haut</translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation>Trois colonnes</translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation>Quatre colonnes</translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation>Focus central</translation>
    </message>
    <message>
        <source>What it can do</source>
        <translation>Ce qu’il sait faire</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Desk Setup</source>
        <translation>Configuration du bureau</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>A window manager that follows EWMH runs</source>
        <translation>Un gestionnaire de fenêtres EWMH est actif</translation>
    </message>
    <message>
        <source>Start openbox, xfwm4, KWin, Mutter or another EWMH window manager; without one Tidewell can&apos;t move any window.</source>
        <translation>Lancez openbox, xfwm4, KWin, Mutter ou un autre gestionnaire de fenêtres EWMH&#xa0;; sans lui, Tidewell ne peut déplacer aucune fenêtre.</translation>
    </message>
    <message>
        <source>A compositing manager runs</source>
        <translation>Un compositeur est actif</translation>
    </message>
    <message>
        <source>Start picom or xcompmgr, or turn on your desktop&apos;s compositing; No peek and the border glow need one.</source>
        <translation>Lancez picom ou xcompmgr, ou activez la composition de votre bureau&#xa0;; Anti-regard et la lueur des bordures en ont besoin.</translation>
    </message>
    <message>
        <source>A tray holds Tidewell&apos;s icon</source>
        <translation>Une zone de notification accueille l’icône de Tidewell</translation>
    </message>
    <message>
        <source>Add a system tray or status area to your panel, or Tidewell&apos;s icon has nowhere to show.</source>
        <translation>Ajoutez une zone de notification à votre tableau de bord, sinon l’icône de Tidewell ne peut s’afficher nulle part.</translation>
    </message>
    <message>
        <source>Desktop edge tiling is off</source>
        <translation>La mosaïque aux bords du bureau est désactivée</translation>
    </message>
    <message>
        <source>Turn off tiling of windows dragged to a screen edge in your window manager&apos;s settings; it moves windows itself.</source>
        <translation>Désactivez la mise en mosaïque des fenêtres glissées vers un bord de l’écran dans les paramètres de votre gestionnaire de fenêtres&#xa0;; il déplace lui-même les fenêtres.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t quit.</source>
        <translation>L’application %1 ne s’est pas fermée.</translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation>Changer de Scène</translation>
    </message>
    <message>
        <source>One key opens a Scene&apos;s apps, puts their windows back and hides the rest. Leave it and the windows stay where they are.</source>
        <translation>Une touche ouvre les applications d’une Scène, remet leurs fenêtres en place et masque le reste. Sortez-en et les fenêtres restent en place.</translation>
    </message>
    <message>
        <source>When you move between kinds of work, like coding, writing and calls, and want the right apps and windows for each.</source>
        <translation>Quand vous passez d’un type de travail à un autre, comme coder, écrire ou téléphoner, et voulez les bonnes applications et fenêtres pour chacun.</translation>
    </message>
    <message>
        <source>Apps a Scene doesn&apos;t use are hidden, not quit.</source>
        <translation>Les applications qu’une Scène n’utilise pas sont masquées, pas quittées.</translation>
    </message>
    <message>
        <source>A Scene can also open its browser tabs, files and a note. Set them in Settings → Scenes.</source>
        <translation>Une Scène peut aussi ouvrir ses onglets de navigateur, des fichiers et une note. Réglez-les dans Paramètres → Scènes.</translation>
    </message>
    <message>
        <source>Hold to pick a Scene</source>
        <translation>Maintenir pour choisir une Scène</translation>
    </message>
    <message>
        <source>Hold the keys to see every Scene, tap to move along, let go to switch. A quick tap goes back to the last one.</source>
        <translation>Maintenez les touches pour voir toutes les Scènes, appuyez brièvement pour avancer, relâchez pour y passer. Un appui bref revient à la dernière.</translation>
    </message>
    <message>
        <source>When you have more Scenes than keys you remember, or go back and forth between two.</source>
        <translation>Quand vous avez plus de Scènes que de touches en mémoire, ou faites des allers-retours entre deux.</translation>
    </message>
    <message>
        <source>Scenes come in their Settings → Scenes order. Drag them there to change it.</source>
        <translation>Les Scènes suivent leur ordre dans Paramètres → Scènes. Faites-les glisser là-bas pour le changer.</translation>
    </message>
    <message>
        <source>Every window goes back to where it just was, up to ten steps.</source>
        <translation>Chaque fenêtre revient là où elle était à l’instant, jusqu’à dix étapes.</translation>
    </message>
    <message>
        <source>When a switch or a layout put windows somewhere you didn&apos;t want them.</source>
        <translation>Quand un changement de Scène ou une disposition a mis des fenêtres là où vous n’en vouliez pas.</translation>
    </message>
    <message>
        <source>Press it again to go back one more step.</source>
        <translation>Appuyez à nouveau pour remonter d’une étape.</translation>
    </message>
    <message>
        <source>Monitor memory</source>
        <translation>Mémoire des écrans</translation>
    </message>
    <message>
        <source>Unplug a monitor and plug it back: every window returns to where it was.</source>
        <translation>Débranchez un écran et rebranchez-le&#xa0;: chaque fenêtre revient là où elle était.</translation>
    </message>
    <message>
        <source>Nothing to press. Turn it off in Settings → General.</source>
        <translation>Aucune touche à presser. Désactivez-la dans Paramètres → Général.</translation>
    </message>
    <message>
        <source>Each set of displays is remembered on its own, so home and office keep their own layouts.</source>
        <translation>Chaque configuration d’écrans est retenue à part&#xa0;: la maison et le travail gardent chacun leurs dispositions.</translation>
    </message>
    <message>
        <source>Hidden and minimised windows, and windows on other desktops, are left as they are.</source>
        <translation>Les fenêtres masquées et réduites, et celles des autres bureaux, restent telles quelles.</translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Move along them and nothing shrinks.</source>
        <translation>Les fenêtres s’alignent en colonnes qui dépassent de l’écran. Parcourez-les et rien ne rétrécit.</translation>
    </message>
    <message>
        <source>When many windows are open on one screen and you want each one full height and easy to read.</source>
        <translation>Quand beaucoup de fenêtres sont ouvertes sur un écran et que vous voulez chacune en pleine hauteur et facile à lire.</translation>
    </message>
    <message>
        <source>Each column keeps its own width. The width key steps through the widths set in Settings → Advanced → Strip.</source>
        <translation>Chaque colonne garde sa propre largeur. La touche de largeur passe par les largeurs réglées dans Paramètres → Avancé → Bande.</translation>
    </message>
    <message>
        <source>Columns off the screen wait at its edge, so you can see what&apos;s next.</source>
        <translation>Les colonnes hors de l’écran attendent à son bord&#xa0;: vous voyez ce qui suit.</translation>
    </message>
    <message>
        <source>Every shortcut</source>
        <translation>Tous les raccourcis</translation>
    </message>
    <message>
        <source>See all your shortcuts over any app, with the keys you&apos;ve set.</source>
        <translation>Voyez tous vos raccourcis par-dessus n’importe quelle application, avec les touches que vous avez choisies.</translation>
    </message>
    <message>
        <source>Settings → Shortcuts lists them too.</source>
        <translation>Paramètres → Raccourcis les liste aussi.</translation>
    </message>
    <message>
        <source>When you forget a key, or want to see what you can do from where you are.</source>
        <translation>Quand vous oubliez une touche, ou voulez voir ce que vous pouvez faire d’où vous êtes.</translation>
    </message>
    <message>
        <source>It shows the keys you&apos;ve set, including any you changed.</source>
        <translation>Il montre les touches que vous avez choisies, y compris celles que vous avez modifiées.</translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.</source>
        <translation>Les fenêtres se disposent d’elles-mêmes à leur ouverture et à leur fermeture, en Grille, Colonnes, Lignes ou Principale + côté.</translation>
    </message>
    <message>
        <source>When you want windows tidy without dragging them, with many of them on screen at once.</source>
        <translation>Quand vous voulez des fenêtres bien rangées sans les faire glisser, avec beaucoup d’entre elles à l’écran en même temps.</translation>
    </message>
    <message>
        <source>When you plug this computer into a monitor or dock, or a monitor sleeps and wakes.</source>
        <translation>Quand vous branchez cet ordinateur sur un écran ou une station d’accueil, ou qu’un écran se met en veille puis se réveille.</translation>
    </message>
    <message>
        <source>Press Esc to close it.</source>
        <translation>Appuyez sur Échap pour le fermer.</translation>
    </message>
    <message>
        <source>Drag one window onto another to swap them. Hold Shift while dragging for drop zones.</source>
        <translation>Faites glisser une fenêtre sur une autre pour les échanger. Maintenez Maj pendant le glisser pour les zones de dépôt.</translation>
    </message>
    <message>
        <source>In Main + side, the bigger and smaller keys change the main window&apos;s share.</source>
        <translation>En Principale + côté, les touches d’agrandissement et de réduction changent la part de la fenêtre principale.</translation>
    </message>
    <message>
        <source>Keep an app out of tiling with an app rule in Settings → Advanced → Apps.</source>
        <translation>Tenez une application à l’écart de la mosaïque avec une règle d’application dans Paramètres → Avancé → Applications.</translation>
    </message>
    <message>
        <source>Stacks</source>
        <translation>Piles</translation>
    </message>
    <message>
        <source>On a full screen, new windows wait behind a tile instead of shrinking the rest.</source>
        <translation>Sur un écran plein, les nouvelles fenêtres attendent derrière une case au lieu de rétrécir les autres.</translation>
    </message>
    <message>
        <source>Rest on the handle above a window and pick from the hover bar.</source>
        <translation>Posez le pointeur sur la poignée au-dessus d’une fenêtre et choisissez dans la barre de survol.</translation>
    </message>
    <message>
        <source>When more windows are open than fit comfortably on the screen.</source>
        <translation>Quand plus de fenêtres sont ouvertes que l’écran n’en contient à l’aise.</translation>
    </message>
    <message>
        <source>Set how many windows fit on a screen in Settings → Advanced → Tiling.</source>
        <translation>Réglez le nombre de fenêtres par écran dans Paramètres → Avancé → Mosaïque.</translation>
    </message>
    <message>
        <source>The keys bring the next window in the stack forward.</source>
        <translation>Les touches amènent au premier plan la fenêtre suivante de la pile.</translation>
    </message>
    <message>
        <source>Rest the pointer on the handle above a tiled window for its stack and quick actions.</source>
        <translation>Posez le pointeur sur la poignée au-dessus d’une fenêtre en mosaïque pour voir sa pile et ses actions rapides.</translation>
    </message>
    <message>
        <source>Point at the top middle of the active window.</source>
        <translation>Pointez le haut de la fenêtre active, au milieu.</translation>
    </message>
    <message>
        <source>When you want to make a window the main one, float it or focus on it without remembering keys.</source>
        <translation>Quand vous voulez faire d’une fenêtre la principale, la rendre flottante ou vous concentrer dessus sans retenir de touches.</translation>
    </message>
    <message>
        <source>It shows only on tiled windows.</source>
        <translation>Elle n’apparaît que sur les fenêtres en mosaïque.</translation>
    </message>
    <message>
        <source>Turn it off in Settings → Advanced → Tiling.</source>
        <translation>Désactivez-la dans Paramètres → Avancé → Mosaïque.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Mode concentration</translation>
    </message>
    <message>
        <source>One window fills the screen. Press again to put it back.</source>
        <translation>Une fenêtre remplit l’écran. Appuyez à nouveau pour la remettre en place.</translation>
    </message>
    <message>
        <source>When you need one thing on screen: writing, reading or a call.</source>
        <translation>Quand il vous faut une seule chose à l’écran&#xa0;: un texte, une lecture ou un appel.</translation>
    </message>
    <message>
        <source>The other windows stay where they were and come back when you press again.</source>
        <translation>Les autres fenêtres restent où elles étaient et reviennent quand vous appuyez à nouveau.</translation>
    </message>
    <message>
        <source>No peek</source>
        <translation>Anti-regard</translation>
    </message>
    <message>
        <source>When you work in public, like on a train or in a café, or share a desk.</source>
        <translation>Quand vous travaillez en public, dans un train ou un café, ou partagez un bureau.</translation>
    </message>
    <message>
        <source>The window under the pointer stays sharp. Point at another to read it.</source>
        <translation>La fenêtre sous le pointeur reste nette. Pointez-en une autre pour la lire.</translation>
    </message>
    <message>
        <source>Press again to turn it off.</source>
        <translation>Appuyez à nouveau pour le désactiver.</translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation>Espace épuré</translation>
    </message>
    <message>
        <source>A plain background behind one window, for sharing or presenting.</source>
        <translation>Un fond uni derrière une seule fenêtre, pour partager ou présenter.</translation>
    </message>
    <message>
        <source>When you share your screen or present, and the rest of your desk shouldn&apos;t be seen.</source>
        <translation>Quand vous partagez votre écran ou présentez, et que le reste de votre bureau ne doit pas se voir.</translation>
    </message>
    <message>
        <source>Press again to put the window back where it was.</source>
        <translation>Appuyez à nouveau pour remettre la fenêtre où elle était.</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Mise de côté</translation>
    </message>
    <message>
        <source>Tuck a window at the screen&apos;s edge. Point at the sliver to peek at it.</source>
        <translation>Rangez une fenêtre au bord de l’écran. Pointez la languette pour l’entrevoir.</translation>
    </message>
    <message>
        <source>Only from the keys.</source>
        <translation>Seulement avec les touches.</translation>
    </message>
    <message>
        <source>When you want a window close at hand, like a chat or music, without it taking up room.</source>
        <translation>Quand vous voulez une fenêtre à portée de main, comme une messagerie ou de la musique, sans qu’elle prenne de place.</translation>
    </message>
    <message>
        <source>Point at the sliver at the screen&apos;s edge to peek. Move away and it tucks back.</source>
        <translation>Pointez la languette au bord de l’écran pour l’entrevoir. Éloignez-vous et elle se range.</translation>
    </message>
    <message>
        <source>Press the keys again with that window in front to bring it back.</source>
        <translation>Appuyez à nouveau sur les touches avec cette fenêtre au premier plan pour la faire revenir.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>Hold the keys to see this Scene&apos;s windows on a map, and let go to raise one.</source>
        <translation>Maintenez les touches pour voir les fenêtres de cette Scène sur un plan, et relâchez pour en amener une au premier plan.</translation>
    </message>
    <message>
        <source>When a Scene has several windows and you want to jump to one by where it sits.</source>
        <translation>Quand une Scène a plusieurs fenêtres et que vous voulez sauter à l’une d’elles selon sa place.</translation>
    </message>
    <message>
        <source>Only this Scene&apos;s windows are shown.</source>
        <translation>Seules les fenêtres de cette Scène sont affichées.</translation>
    </message>
    <message>
        <source>Keep holding and tap to move along. Let go to raise the one picked.</source>
        <translation>Continuez à maintenir et appuyez brièvement pour avancer. Relâchez pour amener celle choisie au premier plan.</translation>
    </message>
    <message>
        <source>Move between displays</source>
        <translation>Passer d’un écran à l’autre</translation>
    </message>
    <message>
        <source>Send a window to the next display. It keeps its place on the new screen.</source>
        <translation>Envoyez une fenêtre sur l’écran suivant. Elle garde sa place sur le nouvel écran.</translation>
    </message>
    <message>
        <source>Drag it to the other screen.</source>
        <translation>Faites-la glisser sur l’autre écran.</translation>
    </message>
    <message>
        <source>When you have more than one display and want a window on the other one quickly.</source>
        <translation>Quand vous avez plusieurs écrans et voulez vite une fenêtre sur l’autre.</translation>
    </message>
    <message>
        <source>The window keeps its place and size on the new screen.</source>
        <translation>La fenêtre garde sa place et sa taille sur le nouvel écran.</translation>
    </message>
    <message>
        <source>Preview: %1 windows in %2</source>
        <translation>Aperçu&#xa0;: %1 fenêtres, disposition %2</translation>
    </message>
    <message>
        <source>Scene picker</source>
        <translation>Sélecteur de Scènes</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Scene switch</source>
        <translation>Changement de Scène</translation>
    </message>
    <message>
        <source>Opening the Scene</source>
        <translation>Ouverture de la Scène</translation>
    </message>
    <message>
        <source>Window picker</source>
        <translation>Sélecteur de fenêtres</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle Scène</translation>
    </message>
    <message>
        <source>they would take %1, more than the %2 Tidewell can read back, so nothing was changed. Remove some Scenes or saved window places first.</source>
        <translation>elles occuperaient %1, plus que les %2 que Tidewell peut relire ; rien n’a donc été modifié. Supprimez d’abord des scènes ou des emplacements de fenêtres enregistrés.</translation>
    </message>
    <message>
        <source>Dim the screens while a Scene opens</source>
        <translation>Assombrir les écrans pendant l&apos;ouverture d&apos;une scène</translation>
    </message>
    <message>
        <source>Swipe the strip on the touchpad</source>
        <translation>Faire défiler la bande sur le pavé tactile</translation>
    </message>
    <message>
        <source>One thing to try at a time, in the tray panel.</source>
        <translation>Une chose à essayer à la fois, dans le panneau de la zone de notification.</translation>
    </message>
    <message>
        <source>Dim windows behind the one you&apos;re in</source>
        <translation>Assombrir les fenêtres derrière celle que vous utilisez</translation>
    </message>
    <message>
        <source>These %1 tabs won&apos;t reopen when the Scene wakes: %2.</source>
        <translation>Ces onglets de %1 ne se rouvriront pas au réveil de la scène : %2.</translation>
    </message>
    <message>
        <source>No peek: dim every other window</source>
        <translation>Pas de coup d&apos;œil : assombrir toutes les autres fenêtres</translation>
    </message>
    <message>
        <source>Open Tidewell from its tray icon to retry.</source>
        <translation>Ouvrez Tidewell depuis son icône dans la zone de notification pour réessayer.</translation>
    </message>
    <message>
        <source>Click Tidewell&apos;s tray icon, open Scenes and choose one. Click the Scene that&apos;s on, or Stop, to leave it.</source>
        <translation>Cliquez sur l&apos;icône de Tidewell dans la zone de notification, ouvrez Scènes et choisissez-en une. Cliquez sur la scène active, ou sur Arrêter, pour la quitter.</translation>
    </message>
    <message>
        <source>The tray panel shows the same Scenes.</source>
        <translation>Le panneau de la zone de notification affiche les mêmes scènes.</translation>
    </message>
    <message>
        <source>Click Undo in the tray panel.</source>
        <translation>Cliquez sur Annuler dans le panneau de la zone de notification.</translation>
    </message>
    <message>
        <source>Open Scrolling strip in the tray panel and turn it on, or choose Scrolling strip when you make a Scene. Swipe it with three or four fingers once that is on, on the same page.</source>
        <translation>Ouvrez Bande défilante dans le panneau de la zone de notification et activez-la, ou choisissez Bande défilante en créant une scène. Une fois activée, faites-la défiler avec trois ou quatre doigts, sur la même page.</translation>
    </message>
    <message>
        <source>Open Auto-tile in the tray panel, then drag one window onto another to swap them.</source>
        <translation>Ouvrez Mosaïque automatique dans le panneau de la zone de notification, puis faites glisser une fenêtre sur une autre pour les échanger.</translation>
    </message>
    <message>
        <source>Open Focus in the tray panel, or choose Focus on the hover bar.</source>
        <translation>Ouvrez Concentration dans le panneau de la zone de notification, ou choisissez Concentration dans la barre de survol.</translation>
    </message>
    <message>
        <source>Every window but the one you point at darkens, so nobody reads over your shoulder.</source>
        <translation>Toutes les fenêtres sauf celle que vous pointez s&apos;assombrissent, pour que personne ne lise par-dessus votre épaule.</translation>
    </message>
    <message>
        <source>Open Focus in the tray panel.</source>
        <translation>Ouvrez Concentration dans le panneau de la zone de notification.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultra-large</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secondaire</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Top, 32 pt</source>
        <translation>Haut, 32 pt</translation>
    </message>
    <message>
        <source>Bottom, 32 pt</source>
        <translation>Bas, 32 pt</translation>
    </message>
    <message>
        <source>Left, 32 pt</source>
        <translation>Gauche, 32 pt</translation>
    </message>
    <message>
        <source>Right, 32 pt</source>
        <translation>Droite, 32 pt</translation>
    </message>
    <message>
        <source>Tile Windows Here</source>
        <translation>Mosaïque sur cet écran</translation>
    </message>
    <message>
        <source>Detect (</source>
        <translation>Détecter (</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Same as Layout menu</source>
        <translation>Comme le menu Disposition</translation>
    </message>
    <message>
        <source>Same as every screen</source>
        <translation>Comme tous les écrans</translation>
    </message>
    <message>
        <source>Keep Edge Free</source>
        <translation>Garder un bord libre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Virtual Screens</source>
        <translation>Écrans virtuels</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source> pt</source>
        <translation>&#xa0;pt</translation>
    </message>
    <message>
        <source>Max Window Width</source>
        <translation>Largeur max. des fenêtres</translation>
    </message>
    <message>
        <source>Display </source>
        <translation>Écran </translation>
    </message>
    <message>
        <source>Hold Shift while dragging for drop zones</source>
        <translation>Maintenez Maj pendant le glisser pour les zones de dépôt</translation>
    </message>
    <message>
        <source>Layout: </source>
        <translation>Disposition&#xa0;: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Rule for </source>
        <translation>Règle pour </translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flottante</translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation>Laisser telle quelle</translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation>Garder à cet endroit</translation>
    </message>
    <message>
        <source>Move window to next display: </source>
        <translation>Fenêtre vers l’écran suivant&#xa0;: </translation>
    </message>
    <message>
        <source>Move window to previous display: </source>
        <translation>Fenêtre vers l’écran précédent&#xa0;: </translation>
    </message>
    <message>
        <source>Move window to next display: no key</source>
        <translation>Fenêtre vers l’écran suivant&#xa0;: aucune touche</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Quits its apps to free memory; tabs are saved first. Switching to it wakes it.</source>
        <translation>Quitte ses applications pour libérer de la mémoire&#xa0;; les onglets sont d’abord enregistrés. Y passer la réveille.</translation>
    </message>
    <message>
        <source>Sleep Scene</source>
        <translation>Mettre la Scène en veille</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Quitter Tidewell</translation>
    </message>
    <message>
        <source> is the current Scene; switch away first.</source>
        <translation> est la Scène actuelle&#xa0;; changez d’abord de Scène.</translation>
    </message>
    <message>
        <source> is being switched to; put it to sleep after the switch.</source>
        <translation> est en cours d’activation&#xa0;; mettez-la en veille après le changement.</translation>
    </message>
    <message>
        <source>%1 kept running so no tabs are lost.</source>
        <translation>%1 a été laissé ouvert pour ne perdre aucun onglet.</translation>
    </message>
    <message>
        <source>This Scene can&apos;t be added right now.</source>
        <translation>Impossible d’ajouter cette Scène pour le moment.</translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t read your Scenes, so it isn&apos;t changing them.</source>
        <translation>Tidewell n’a pas pu lire vos Scènes et ne les modifie donc pas.</translation>
    </message>
    <message>
        <source>That Scene is from a newer Tidewell.</source>
        <translation>Cette Scène vient d’une version plus récente de Tidewell.</translation>
    </message>
    <message>
        <source>Update Tidewell to import it.</source>
        <translation>Mettez Tidewell à jour pour l’importer.</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Tidewell Scene.</source>
        <translation>Ce fichier n’est pas une Scène Tidewell.</translation>
    </message>
    <message>
        <source>That Scene is too large to add.</source>
        <translation>Cette scène est trop volumineuse pour être ajoutée.</translation>
    </message>
    <message>
        <source>It would take %1 in your Scenes; one Scene may take at most %2.</source>
        <translation>Elle occuperait %1 dans vos scènes ; une scène peut occuper au plus %2.</translation>
    </message>
    <message>
        <source>This Scene couldn&apos;t be saved.</source>
        <translation>Impossible d’enregistrer cette Scène.</translation>
    </message>
    <message>
        <source>Check that Tidewell can write its Scenes, then try again.</source>
        <translation>Vérifiez que Tidewell peut écrire ses Scènes, puis réessayez.</translation>
    </message>
    <message>
        <source> is now one of your Scenes.</source>
        <translation> fait désormais partie de vos Scènes.</translation>
    </message>
    <message>
        <source>It held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation>Elle contenait plus qu’une Scène n’en garde&#xa0;: Tidewell a donc laissé de côté %1.</translation>
    </message>
    <message>
        <source>Its switch times and the Shortcuts it ran on switching and leaving were left out; set them again in the Scene editor if you want them.</source>
        <translation>Ses heures de changement et les raccourcis qu’elle exécutait en arrivant et en sortant ont été laissés de côté&#xa0;; réglez-les à nouveau dans l’éditeur de Scène si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Switch to Scene %1</source>
        <translation>Passer à la Scène %1</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Études</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administratif</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développement</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Moitié</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60&#xa0;%</translation>
    </message>
    <message>
        <source>Two-thirds</source>
        <translation>Deux tiers</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Display %1, %2 × %3</source>
        <translation>Écran %1, %2 × %3</translation>
    </message>
    <message>
        <source>A display not connected now</source>
        <translation>Un écran non branché actuellement</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>A device not connected now</source>
        <translation>Un périphérique non connecté actuellement</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (non installé)</translation>
    </message>
    <message>
        <source>None saved</source>
        <translation>Aucun enregistré</translation>
    </message>
    <message>
        <source> tab</source>
        <translation> onglet</translation>
    </message>
    <message>
        <source> tabs</source>
        <translation> onglets</translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation>Importer une Scène</translation>
    </message>
    <message>
        <source>Tidewell Scenes (*.tidewell *.json);;All files (*)</source>
        <translation>Scènes Tidewell (*.tidewell *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Scene</source>
        <translation>Exporter la Scène</translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation>Ajouter des fichiers ou des dossiers</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</source>
        <translation>Images (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</translation>
    </message>
    <message>
        <source>Choose the Project Folder</source>
        <translation>Choisir le dossier du projet</translation>
    </message>
    <message>
        <source>switch at %1</source>
        <translation>changement à %1</translation>
    </message>
    <message>
        <source> (wait for a pause)</source>
        <translation> (attendre une pause)</translation>
    </message>
    <message>
        <source> (ask first)</source>
        <translation> (demander d’abord)</translation>
    </message>
    <message>
        <source>run “%1” on switching</source>
        <translation>exécuter «&#xa0;%1&#xa0;» en arrivant</translation>
    </message>
    <message>
        <source>run “%1” on leaving</source>
        <translation>exécuter «&#xa0;%1&#xa0;» en sortant</translation>
    </message>
    <message>
        <source>Left out when this Scene was imported, so nothing runs by itself: %1. Set them again here if you want them.</source>
        <translation>Éléments laissés de côté à l’import de cette Scène, donc rien ne se lance tout seul&#xa0;: %1. Réglez-les à nouveau ici si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Start Tidewell when you log in</source>
        <translation>Démarrer Tidewell à l’ouverture de session</translation>
    </message>
    <message>
        <source>The animation on each switch</source>
        <translation>L’animation à chaque changement de Scène</translation>
    </message>
    <message>
        <source>A taskbar entry as well as the tray icon</source>
        <translation>Une entrée dans la barre des tâches en plus de l’icône de la zone de notification</translation>
    </message>
    <message>
        <source>Tidewell in light or dark mode, or the same as the desk</source>
        <translation>Tidewell en mode clair ou sombre, ou comme le bureau</translation>
    </message>
    <message>
        <source>Where the strip keeps the window you&apos;re in</source>
        <translation>Où la bande garde la fenêtre active</translation>
    </message>
    <message>
        <source>The Advanced page and extra menus</source>
        <translation>La page Avancé et des menus supplémentaires</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copier les diagnostics</translation>
    </message>
    <message>
        <source>The support log</source>
        <translation>Le journal pour l’assistance</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Capturer le bureau actuel</translation>
    </message>
    <message>
        <source>Save the open windows into a Scene</source>
        <translation>Enregistrer les fenêtres ouvertes dans une Scène</translation>
    </message>
    <message>
        <source>Export or import a Scene</source>
        <translation>Exporter ou importer une Scène</translation>
    </message>
    <message>
        <source>A .tidewell file</source>
        <translation>Un fichier .tidewell</translation>
    </message>
    <message>
        <source>Change Scene when a monitor connects</source>
        <translation>Changer de Scène au branchement d’un écran</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Switch Scenes with a Focus, or turn one on</source>
        <translation>Changer de Scène avec un mode Concentration, ou en activer un</translation>
    </message>
    <message>
        <source>Light or dark mode with a Scene</source>
        <translation>Mode clair ou sombre avec une Scène</translation>
    </message>
    <message>
        <source>The desk turns light or dark as the Scene switches</source>
        <translation>Le bureau passe en clair ou en sombre au changement de Scène</translation>
    </message>
    <message>
        <source>Sound with a Scene</source>
        <translation>Son avec une Scène</translation>
    </message>
    <message>
        <source>Its own speakers and microphone</source>
        <translation>Ses propres haut-parleurs et micro</translation>
    </message>
    <message>
        <source>Change a shortcut</source>
        <translation>Modifier un raccourci</translation>
    </message>
    <message>
        <source>Click it and press new keys</source>
        <translation>Cliquez dessus et appuyez sur les nouvelles touches</translation>
    </message>
    <message>
        <source>Ctrl+Alt, Alt+Super or Ctrl+Shift</source>
        <translation>Ctrl+Alt, Alt+Super ou Ctrl+Maj</translation>
    </message>
    <message>
        <source>Use Vim keys</source>
        <translation>Utiliser les touches Vim</translation>
    </message>
    <message>
        <source>H, J, K and L on the strip</source>
        <translation>H, J, K et L sur la bande</translation>
    </message>
    <message>
        <source>Import from Rectangle</source>
        <translation>Importer depuis Rectangle</translation>
    </message>
    <message>
        <source>Bring your shortcuts across</source>
        <translation>Récupérez vos raccourcis</translation>
    </message>
    <message>
        <source>Check the desk&apos;s settings</source>
        <translation>Vérifier les paramètres du bureau</translation>
    </message>
    <message>
        <source>Windows arrange themselves</source>
        <translation>Les fenêtres se disposent d’elles-mêmes</translation>
    </message>
    <message>
        <source>Past this, new windows stack</source>
        <translation>Au-delà, les nouvelles fenêtres s’empilent</translation>
    </message>
    <message>
        <source>App rules</source>
        <translation>Règles d’application</translation>
    </message>
    <message>
        <source>Float, Leave Alone or Keep in This Spot</source>
        <translation>Flottante, Laisser telle quelle ou Garder à cet endroit</translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation>Laissées telles quelles par défaut</translation>
    </message>
    <message>
        <source>Apps that float, and Tile Anyway</source>
        <translation>Applications flottantes, et Mosaïque quand même</translation>
    </message>
    <message>
        <source>Gap between windows</source>
        <translation>Espacement entre les fenêtres</translation>
    </message>
    <message>
        <source>Space between tiles</source>
        <translation>Espace entre les cases de la mosaïque</translation>
    </message>
    <message>
        <source>Strip animation and column widths</source>
        <translation>Animation de la bande et largeurs de colonne</translation>
    </message>
    <message>
        <source>How the scrolling strip moves, and swiping it</source>
        <translation>Comment la bande défilante se déplace, et le balayage</translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation>Mettre en évidence la fenêtre active</translation>
    </message>
    <message>
        <source>Raise the window under the pointer</source>
        <translation>Mettre au premier plan la fenêtre sous le pointeur</translation>
    </message>
    <message>
        <source>Quick actions above a window</source>
        <translation>Actions rapides au-dessus d’une fenêtre</translation>
    </message>
    <message>
        <source>Time saved, on this computer only</source>
        <translation>Temps gagné, sur cet ordinateur uniquement</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>What Tidewell reads and sends</source>
        <translation>Ce que Tidewell lit et envoie</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Écrire à l’assistance</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>This version&apos;s changes</source>
        <translation>Les changements de cette version</translation>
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
        <translation>Moins d’1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 uses %2 for %3.</source>
        <translation>%1 utilise %2 pour %3.</translation>
    </message>
    <message>
        <source>Imported %1 shortcut</source>
        <translation>%1 raccourci importé</translation>
    </message>
    <message>
        <source>Imported %1 shortcuts</source>
        <translation>%1 raccourcis importés</translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) has no Tidewell action, so it was left out.</source>
        <translation>%1 raccourci de Rectangle (moitiés, tiers, etc.) n’a pas d’équivalent dans Tidewell&#xa0;: il a été ignoré.</translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) have no Tidewell action, so they were left out.</source>
        <translation>%1 raccourcis de Rectangle (moitiés, tiers, etc.) n’ont pas d’équivalent dans Tidewell&#xa0;: ils ont été ignorés.</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Porte-documents</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bac</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>zooming the screen</source>
        <translation>zoomer sur l’écran</translation>
    </message>
    <message>
        <source>The language of Tidewell&apos;s windows, panels and menus.</source>
        <translation>La langue des fenêtres, des panneaux et des menus de Tidewell.</translation>
    </message>
    <message>
        <source>Capture also saves the open tabs of Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi and Opera. They reopen when switching launches that browser. Other browsers open without their tabs.</source>
        <translation>La capture enregistre aussi les onglets ouverts de Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi et Opera. Ils se rouvrent quand le changement de Scène lance ce navigateur. Les autres navigateurs s’ouvrent sans leurs onglets.</translation>
    </message>
    <message>
        <source>The session is an X11 session</source>
        <translation>La session est une session X11</translation>
    </message>
    <message>
        <source>Tidewell manages X11 windows; in a Wayland session only programs running through XWayland are seen. Log in to an X11 session to manage every window.</source>
        <translation>Tidewell gère les fenêtres X11&#xa0;; dans une session Wayland, seuls les programmes qui passent par XWayland sont visibles. Ouvrez une session X11 pour gérer toutes les fenêtres.</translation>
    </message>
</context>
<context>
    <name>TryStep</name>
    <message>
        <source>Move a few windows around or hide an app. Go ahead, it&apos;s safe.</source>
        <translation>Déplacez quelques fenêtres ou masquez une application. Allez-y, c’est sans risque.</translation>
    </message>
    <message>
        <source>Switch to %1. Everything goes back to how you saved it.</source>
        <translation>Passez à %1. Tout redevient comme vous l’avez enregistré.</translation>
    </message>
    <message>
        <source>Undo it if you like, and the windows return to where they just were.</source>
        <translation>Annulez si vous voulez&#xa0;: les fenêtres reviennent là où elles étaient à l’instant.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Passer à %1</translation>
    </message>
    <message>
        <source>Undo the Switch</source>
        <translation>Annuler le changement</translation>
    </message>
    <message>
        <source>Next time, press</source>
        <translation>La prochaine fois, appuyez sur</translation>
    </message>
    <message>
        <source>or pick it from the tray icon.</source>
        <translation>ou choisissez-la depuis l&apos;icône de la zone de notification.</translation>
    </message>
</context>
<context>
    <name>WindowPickerView</name>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>tidewell</name>
    <message>
        <source>Window manager of Scenes and auto-tiling, for X11.</source>
        <translation>Gestionnaire de fenêtres par Scènes, avec mosaïque automatique, pour X11.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>The X display to manage.</source>
        <translation>L’affichage X à gérer.</translation>
    </message>
    <message>
        <source>Turn auto-tiling on; it stays on (stored) until turned off.</source>
        <translation>Activer la mosaïque automatique&#xa0;; elle reste activée (paramètre enregistré) jusqu’à sa désactivation.</translation>
    </message>
    <message>
        <source>Turn auto-tiling off; it stays off (stored) until turned on.</source>
        <translation>Désactiver la mosaïque automatique&#xa0;; elle reste désactivée (paramètre enregistré) jusqu’à son activation.</translation>
    </message>
    <message>
        <source>Turn the scrolling strip on at start.</source>
        <translation>Activer la bande défilante au démarrage.</translation>
    </message>
    <message>
        <source>Wait for the copy with this process id to end (a relaunch).</source>
        <translation>Attendre la fin de l’instance portant cet identifiant de processus (relance).</translation>
    </message>
    <message>
        <source>Open the New Scene window at start.</source>
        <translation>Ouvrir la fenêtre Nouvelle Scène au démarrage.</translation>
    </message>
    <message>
        <source>A tidewell:// link or a Scene file, handed to the running copy.</source>
        <translation>Un lien tidewell:// ou un fichier de Scène, transmis à l’instance en cours.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--auto-tile and --no-auto-tile cannot both be given.</source>
        <translation>--auto-tile et --no-auto-tile ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--after needs a process id.</source>
        <translation>--after nécessite un identifiant de processus.</translation>
    </message>
    <message>
        <source>Cannot connect to the X display &quot;%1&quot;.</source>
        <translation>Impossible de se connecter à l’affichage X «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; has no such screen.</source>
        <translation>L’affichage X «&#xa0;%1&#xa0;» n’a pas cet écran.</translation>
    </message>
    <message>
        <source>The connection to the X display &quot;%1&quot; broke.</source>
        <translation>La connexion à l’affichage X «&#xa0;%1&#xa0;» a été interrompue.</translation>
    </message>
    <message>
        <source>No EWMH window manager runs on the X display &quot;%1&quot; (start one such as openbox, xfwm4, KWin or Mutter first).</source>
        <translation>Aucun gestionnaire de fenêtres EWMH ne tourne sur l’affichage X «&#xa0;%1&#xa0;» (lancez-en d’abord un, comme openbox, xfwm4, KWin ou Mutter).</translation>
    </message>
</context>
<context>
    <name>tw::AboutPage</name>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Dernière vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>A faster start: tidy your desk in one click, with Undo beside it.</source>
        <translation>Un démarrage plus rapide&#xa0;: rangez votre bureau en un clic, avec Annuler juste à côté.</translation>
    </message>
    <message>
        <source>See every shortcut over any app, and choose the keys they start with.</source>
        <translation>Voyez tous les raccourcis par-dessus n’importe quelle application, et choisissez les touches par lesquelles ils commencent.</translation>
    </message>
    <message>
        <source>Settings has search and a page showing everything Tidewell can do.</source>
        <translation>Les Paramètres ont une recherche et une page qui montre tout ce que Tidewell sait faire.</translation>
    </message>
    <message>
        <source>Auto-tile can stack windows past a limit you choose, with a hover bar above each window.</source>
        <translation>La mosaïque auto peut empiler les fenêtres au-delà d’une limite de votre choix, avec une barre de survol au-dessus de chaque fenêtre.</translation>
    </message>
</context>
<context>
    <name>tw::AdvancedPage</name>
    <message>
        <source>As many as the layout holds</source>
        <translation>Autant que la disposition en contient</translation>
    </message>
    <message>
        <source>The desktop&apos;s own edge tiling is on, so the desktop snaps at screen edges; Tidewell snaps only at virtual screen edges. Turn it off in Desk Setup to use Tidewell&apos;s everywhere.</source>
        <translation>La mosaïque aux bords propre au bureau est activée&#xa0;: c’est donc le bureau qui aimante aux bords de l’écran&#xa0;; Tidewell n’aimante qu’aux bords des écrans virtuels. Désactivez-la dans Configuration du bureau pour utiliser celle de Tidewell partout.</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flottante</translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation>Laisser telle quelle</translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation>Garder à cet endroit</translation>
    </message>
    <message>
        <source>Use numbers from 10 to 100, separated by commas. The widths stay %1.</source>
        <translation>Utilisez des nombres de 10 à 100, séparés par des virgules. Les largeurs restent&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tw::Borders</name>
    <message>
        <source>The glow needs a compositing manager, and none is running on this desk, so the focused window gets a plain border instead. Start one (picom or xcompmgr, for example) to see the glow.</source>
        <translation>La lueur nécessite un compositeur, et aucun ne tourne sur ce bureau&#xa0;: la fenêtre active reçoit donc une simple bordure. Lancez-en un (picom ou xcompmgr, par exemple) pour voir la lueur.</translation>
    </message>
</context>
<context>
    <name>tw::Controls</name>
    <message>
        <source>Shortcuts without Control, Alt or Super are not used and are kept in the settings file as they are: %1.</source>
        <translation>Les raccourcis sans Ctrl, Alt ni Super ne sont pas utilisés et restent tels quels dans le fichier de paramètres&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>tw::Dimmer</name>
    <message>
        <source>No peek needs a compositing manager, and none is running on this desk, so the screen is left as it is. Start one (picom or xcompmgr, for example) to use it.</source>
        <translation>Anti-regard nécessite un compositeur, et aucun ne tourne sur ce bureau&#xa0;: l’écran est donc laissé tel quel. Lancez-en un (picom ou xcompmgr, par exemple) pour l’utiliser.</translation>
    </message>
</context>
<context>
    <name>tw::DisplayMemory</name>
    <message>
        <source>Displays changed, but 1 window didn&apos;t go back.</source>
        <translation>Les écrans ont changé, mais 1 fenêtre n’est pas revenue en place.</translation>
    </message>
    <message>
        <source>Displays changed, but %1 windows didn&apos;t go back.</source>
        <translation>Les écrans ont changé, mais %1 fenêtres ne sont pas revenues en place.</translation>
    </message>
</context>
<context>
    <name>tw::EditAppsSheet</name>
    <message>
        <source>Apps in %1</source>
        <translation>Applications de %1</translation>
    </message>
</context>
<context>
    <name>tw::FinishStep</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>tw::FirstSceneStep</name>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>No windows on screen yet. Open a few apps, then capture.</source>
        <translation>Pas encore de fenêtre à l’écran. Ouvrez quelques applications, puis capturez.</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Les Scènes sont en lecture seule.</translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved.</source>
        <translation>Impossible d’enregistrer les Scènes.</translation>
    </message>
</context>
<context>
    <name>tw::GeneralPage</name>
    <message>
        <source> is also arranging windows. Quit it or turn off its shortcuts and snapping, </source>
        <translation> dispose aussi les fenêtres. Quittez-le ou désactivez ses raccourcis et son aimantation, </translation>
    </message>
    <message>
        <source>or the two may move the same windows.</source>
        <translation>sinon les deux risquent de déplacer les mêmes fenêtres.</translation>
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
        <translation>Les onglets de %1 n’ont pas été enregistrés. Autorisez Tidewell dans Confidentialité et sécurité → Automatisation, puis capturez à nouveau.</translation>
    </message>
    <message>
        <source>%1 · Window positions saved: %2</source>
        <translation>%1 · Positions de fenêtre enregistrées&#xa0;: %2</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Les Scènes sont en lecture seule.</translation>
    </message>
    <message>
        <source>Name it to continue</source>
        <translation>Nommez-la pour continuer</translation>
    </message>
    <message>
        <source>None of its apps are on this computer. Pick your own.</source>
        <translation>Aucune de ses applications n’est sur cet ordinateur. Choisissez les vôtres.</translation>
    </message>
    <message>
        <source>Pick at least one app</source>
        <translation>Choisissez au moins une application</translation>
    </message>
    <message>
        <source>Scene saved: %1</source>
        <translation>Scène enregistrée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n window from %1, exactly where they are now.</source>
        <translation>
            <numerusform>%n fenêtre de %1, exactement là où elle est maintenant.</numerusform>
            <numerusform>%n fenêtres de %1, exactement là où elles sont maintenant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n windows from %1, exactly where they are now.</source>
        <translation>
            <numerusform>%n fenêtre de %1, exactement là où elle est maintenant.</numerusform>
            <numerusform>%n fenêtres de %1, exactement là où elles sont maintenant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app</source>
        <translation>
            <numerusform>%n application</numerusform>
            <numerusform>%n applications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps</source>
        <translation>
            <numerusform>%n application</numerusform>
            <numerusform>%n applications</numerusform>
        </translation>
    </message>
    <message>
        <source>Main display, %1 × %2</source>
        <translation>Écran principal, %1 × %2</translation>
    </message>
    <message>
        <source>Second display, %1 × %2</source>
        <translation>Écran secondaire, %1 × %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
</context>
<context>
    <name>tw::NewSceneWindow</name>
    <message>
        <source>New Scene</source>
        <translation>Nouvelle Scène</translation>
    </message>
</context>
<context>
    <name>tw::OnboardingView</name>
    <message>
        <source>Allow access</source>
        <translation>Autoriser l’accès</translation>
    </message>
    <message>
        <source>First Scene</source>
        <translation>Première Scène</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Au quotidien</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Make it yours</source>
        <translation>À votre goût</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Autoriser l’accessibilité</translation>
    </message>
    <message>
        <source>Make your first Scene</source>
        <translation>Créez votre première Scène</translation>
    </message>
    <message>
        <source>The moves you&apos;ll use</source>
        <translation>Les gestes que vous utiliserez</translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation>Pour le bon moment</translation>
    </message>
    <message>
        <source>You&apos;re set</source>
        <translation>Tout est prêt</translation>
    </message>
</context>
<context>
    <name>tw::OnboardingWindow</name>
    <message>
        <source>Welcome to Tidewell</source>
        <translation>Bienvenue dans Tidewell</translation>
    </message>
</context>
<context>
    <name>tw::PanelModel</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
    <message>
        <source>Strip is on</source>
        <translation>Bande activée</translation>
    </message>
    <message>
        <source>Auto-tile is on</source>
        <translation>Mosaïque auto activée</translation>
    </message>
    <message>
        <source>Focus mode is on</source>
        <translation>Mode concentration activé</translation>
    </message>
    <message>
        <source>Clean Space is on</source>
        <translation>Espace épuré activé</translation>
    </message>
    <message>
        <source>No peek is on</source>
        <translation>Anti-regard activé</translation>
    </message>
    <message>
        <source>Nothing on</source>
        <translation>Rien d’activé</translation>
    </message>
    <message>
        <source>Leave the Scene: windows stay where they are</source>
        <translation>Sortir de la Scène&#xa0;: les fenêtres restent en place</translation>
    </message>
    <message>
        <source>Turn it off: windows stay where they are</source>
        <translation>Désactiver&#xa0;: les fenêtres restent en place</translation>
    </message>
    <message>
        <source>Tidewell moves nothing until setup is finished</source>
        <translation>Tidewell ne déplace rien tant que la configuration n’est pas terminée</translation>
    </message>
    <message>
        <source>Finish Setting Up…</source>
        <translation>Terminer la configuration…</translation>
    </message>
    <message>
        <source>%1 is also arranging windows</source>
        <translation>%1 dispose aussi les fenêtres</translation>
    </message>
    <message>
        <source>%1 is taken by the window manager; pick another key.</source>
        <translation>%1 est pris par le gestionnaire de fenêtres&#xa0;; choisissez une autre touche.</translation>
    </message>
    <message>
        <source>%1 is taken by another app; pick another key.</source>
        <translation>%1 est pris par une autre application&#xa0;; choisissez une autre touche.</translation>
    </message>
    <message>
        <source>%1 are taken by the window manager; pick other keys.</source>
        <translation>%1 sont pris par le gestionnaire de fenêtres&#xa0;; choisissez d’autres touches.</translation>
    </message>
    <message>
        <source>%1 are taken by other apps; pick other keys.</source>
        <translation>%1 sont pris par d’autres applications&#xa0;; choisissez d’autres touches.</translation>
    </message>
    <message>
        <source>Open Shortcuts…</source>
        <translation>Ouvrir les raccourcis…</translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation>Échec de la disposition des fenêtres</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation>Tidewell %1 est prêt à être installé.</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Review update</source>
        <translation>Voir la mise à jour</translation>
    </message>
    <message>
        <source>Make a second Scene</source>
        <translation>Créer une deuxième Scène</translation>
    </message>
    <message>
        <source>Switching needs somewhere to go. Open the apps for another task, place them and save them.</source>
        <translation>Pour changer de Scène, il faut une destination. Ouvrez les applications d’une autre tâche, placez-les et enregistrez-les.</translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation>Changer de Scène</translation>
    </message>
    <message>
        <source>Open Scenes below and choose one.</source>
        <translation>Ouvrez Scènes ci-dessous et choisissez-en une.</translation>
    </message>
    <message>
        <source>Press %1, or open Scenes below and choose one.</source>
        <translation>Appuyez sur %1, ou ouvrez Scènes ci-dessous et choisissez-en une.</translation>
    </message>
    <message>
        <source>Move a window, then switch away</source>
        <translation>Déplacez une fenêtre, puis changez de Scène</translation>
    </message>
    <message>
        <source>Scenes keep your changes when you leave. Come back and the window is where you put it.</source>
        <translation>Les Scènes gardent vos modifications quand vous en sortez. Revenez-y et la fenêtre est là où vous l’avez mise.</translation>
    </message>
    <message>
        <source>Undo a switch</source>
        <translation>Annuler un changement</translation>
    </message>
    <message>
        <source>Choose Undo in this panel right after a switch and every window goes back.</source>
        <translation>Choisissez Annuler dans ce panneau juste après un changement et chaque fenêtre revient en place.</translation>
    </message>
    <message>
        <source>Press %1 right after a switch and every window goes back.</source>
        <translation>Appuyez sur %1 juste après un changement et chaque fenêtre revient en place.</translation>
    </message>
    <message>
        <source>Plug in a monitor</source>
        <translation>Branchez un écran</translation>
    </message>
    <message>
        <source>Your windows go back to where they were on it. No monitor to hand? Skip this one.</source>
        <translation>Vos fenêtres reviennent là où elles étaient sur cet écran. Pas d’écran sous la main&#xa0;? Passez cette étape.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 sur %2 terminées</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Premiers pas</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>You know your way around now. Everything else is in Settings.</source>
        <translation>Vous connaissez maintenant les lieux. Tout le reste se trouve dans les Paramètres.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Principale + côté</translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation>Principale en haut</translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation>Trois colonnes</translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation>Quatre colonnes</translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation>Focus central</translation>
    </message>
    <message>
        <source>Don&apos;t tile %1</source>
        <translation>Ne pas mettre %1 en mosaïque</translation>
    </message>
    <message>
        <source>On. Click to put the window back.</source>
        <translation>Activé. Cliquez pour remettre la fenêtre en place.</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Annuler la disposition</translation>
    </message>
    <message>
        <source>Undo Layout (%1)</source>
        <translation>Annuler la disposition (%1)</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard; pick another key.</source>
        <translation>%1 n’est pas sur ce clavier ; choisissez une autre touche.</translation>
    </message>
    <message>
        <source>%1 are not on this keyboard; pick other keys.</source>
        <translation>%1 ne sont pas sur ce clavier ; choisissez d’autres touches.</translation>
    </message>
</context>
<context>
    <name>tw::SceneEditor</name>
    <message>
        <source>Mail message</source>
        <translation>Message de courriel</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Switch at </source>
        <translation>Changement à </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>No windows on screen to capture. Open the Scene&apos;s apps first.</source>
        <translation>Aucune fenêtre à capturer à l’écran. Ouvrez d’abord les applications de la Scène.</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Les Scènes sont en lecture seule.</translation>
    </message>
    <message>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation>Les onglets de %1 n’ont pas été enregistrés. Autorisez Tidewell dans Confidentialité et sécurité → Automatisation, puis capturez à nouveau.</translation>
    </message>
    <message>
        <source>Only web, Mail (message:) and Notes (applenotes:) links can be pinned.</source>
        <translation>Seuls les liens web, Mail (message:) et Notes (applenotes:) peuvent être épinglés.</translation>
    </message>
    <message>
        <source>No message is selected in Mail, or Tidewell isn&apos;t allowed to control Mail (Privacy &amp; Security → Automation).</source>
        <translation>Aucun message n’est sélectionné dans Mail, ou Tidewell n’est pas autorisé à contrôler Mail (Confidentialité et sécurité → Automatisation).</translation>
    </message>
</context>
<context>
    <name>tw::SceneLibrary</name>
    <message>
        <source>Scenes file couldn&apos;t be read: </source>
        <translation>Impossible de lire le fichier des Scènes&#xa0;: </translation>
    </message>
    <message>
        <source>Some Scenes held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation>Certaines Scènes contenaient plus qu’une Scène n’en garde&#xa0;: Tidewell a donc laissé de côté %1.</translation>
    </message>
    <message>
        <source>Scenes were saved by a newer Tidewell. Update Tidewell to use them.</source>
        <translation>Les Scènes ont été enregistrées par une version plus récente de Tidewell. Mettez Tidewell à jour pour les utiliser.</translation>
    </message>
    <message>
        <source>Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.</source>
        <translation>Le fichier des Scènes était endommagé&#xa0;: la sauvegarde a été chargée. Le fichier endommagé a été conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.</source>
        <translation>Le fichier des Scènes était endommagé et il n’y avait pas de sauvegarde. Le fichier endommagé a été conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved: </source>
        <translation>Impossible d’enregistrer les Scènes&#xa0;: </translation>
    </message>
    <message>
        <source>another running Tidewell is saving them. Try again.</source>
        <translation>une autre instance de Tidewell est en train de les enregistrer. Réessayez.</translation>
    </message>
</context>
<context>
    <name>tw::SceneSwitcher</name>
    <message>
        <source>Windows still out of place: %1. Open the Scene’s windows and try again.</source>
        <translation>Fenêtres toujours mal placées&#xa0;: %1. Ouvrez les fenêtres de la Scène et réessayez.</translation>
    </message>
    <message>
        <source>There are no saved window positions to restore. Capture the desk in Settings → Scenes.</source>
        <translation>Aucune position de fenêtre enregistrée à restaurer. Capturez le bureau dans Paramètres → Scènes.</translation>
    </message>
    <message>
        <source>Undid the layout, but 1 window didn&apos;t move back.</source>
        <translation>Disposition annulée, mais 1 fenêtre n’est pas revenue.</translation>
    </message>
    <message>
        <source>Undid the layout, but %1 windows didn&apos;t move back.</source>
        <translation>Disposition annulée, mais %1 fenêtres ne sont pas revenues.</translation>
    </message>
    <message>
        <source>Undid the layout, but the wallpaper didn&apos;t go back.</source>
        <translation>Disposition annulée, mais le fond d’écran n’est pas revenu.</translation>
    </message>
    <message>
        <source>Undid the layout, but a moving wallpaper can&apos;t come back. Pick it again in the desk&apos;s settings.</source>
        <translation>Disposition annulée, mais un fond d’écran animé ne peut pas revenir. Choisissez-le à nouveau dans les paramètres du bureau.</translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but 1 window wouldn&apos;t move to its saved place.</source>
        <translation>Disposition de %1 modifiée, mais 1 fenêtre n’a pas pu aller à sa place enregistrée.</translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but %2 windows wouldn&apos;t move to their saved place.</source>
        <translation>Disposition de %1 modifiée, mais %2 fenêtres n’ont pas pu aller à leur place enregistrée.</translation>
    </message>
</context>
<context>
    <name>tw::ScenesPage</name>
    <message>
        <source>Archived</source>
        <translation>Archivées</translation>
    </message>
    <message>
        <source>No Scenes yet</source>
        <translation>Aucune Scène pour l’instant</translation>
    </message>
    <message>
        <source>Select a Scene</source>
        <translation>Sélectionnez une Scène</translation>
    </message>
    <message>
        <source>The Scene couldn&apos;t be exported: </source>
        <translation>Impossible d’exporter la Scène&#xa0;: </translation>
    </message>
</context>
<context>
    <name>tw::Settings</name>
    <message>
        <source>The settings file could not be read (%1); defaults are used and the file is left as it is.</source>
        <translation>Impossible de lire le fichier de paramètres (%1)&#xa0;; les valeurs par défaut sont utilisées et le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings file was damaged (%1); it was kept as %2 and defaults are used.</source>
        <translation>Le fichier de paramètres était endommagé (%1)&#xa0;; il a été conservé sous %2 et les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The settings file is damaged (%1) and could not be moved aside; changes are not saved.</source>
        <translation>Le fichier de paramètres est endommagé (%1) et n’a pas pu être mis de côté&#xa0;; les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>The settings file was saved by a newer version of Tidewell; changes are not saved to it.</source>
        <translation>Le fichier de paramètres a été enregistré par une version plus récente de Tidewell&#xa0;; les modifications n’y sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Some settings could not be read and are kept in the file as they are: %1.</source>
        <translation>Certains paramètres n’ont pas pu être lus et restent tels quels dans le fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Settings are not saved: the file was saved by a newer version of Tidewell.</source>
        <translation>Les paramètres ne sont pas enregistrés&#xa0;: le fichier a été enregistré par une version plus récente de Tidewell.</translation>
    </message>
    <message>
        <source>Settings could not be saved: another running Tidewell is saving them.</source>
        <translation>Impossible d’enregistrer les paramètres : une autre instance de Tidewell est en train de les enregistrer.</translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>Impossible d’enregistrer les paramètres : %1</translation>
    </message>
</context>
<context>
    <name>tw::SettingsHost</name>
    <message>
        <source>Tidewell Settings</source>
        <translation>Paramètres de Tidewell</translation>
    </message>
</context>
<context>
    <name>tw::SettingsSearch</name>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Aucun résultat pour «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>tw::ShortcutsPage</name>
    <message>
        <source>Press %1 in any app for every shortcut with your keys.</source>
        <translation>Appuyez sur %1 dans n’importe quelle application pour voir tous les raccourcis avec vos touches.</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut. Free ones: %1.</source>
        <translation>Une autre application utilise déjà ce raccourci. Libres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Appuyez sur des touches…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>press the new keys</source>
        <translation>appuyez sur les nouvelles touches</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>%1 shortcut: %2</source>
        <translation>%1, raccourci&#xa0;: %2</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut.</source>
        <translation>Une autre application utilise déjà ce raccourci.</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Rectangle export. In Rectangle, open Settings and choose Export.</source>
        <translation>Ce fichier n’est pas un export de Rectangle. Dans Rectangle, ouvrez les paramètres et choisissez Exporter.</translation>
    </message>
    <message>
        <source>This key is not on this keyboard; pick another.</source>
        <translation>Cette touche n’est pas sur ce clavier ; choisissez-en une autre.</translation>
    </message>
</context>
<context>
    <name>tw::X11Host</name>
    <message>
        <source>No X display: set DISPLAY or pass --display.</source>
        <translation>Aucun affichage X&#xa0;: définissez DISPLAY ou passez --display.</translation>
    </message>
    <message>
        <source>Cannot connect to the X display.</source>
        <translation>Impossible de se connecter à l’affichage X.</translation>
    </message>
</context>
</TS>
