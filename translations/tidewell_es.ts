<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutPage</name>
    <message>
        <source>Private by design</source>
        <translation>Privado por diseño</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation>Tidewell %1 está listo para instalarse.</translation>
    </message>
    <message>
        <source>Review update</source>
        <translation>Revisar la actualización</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Report a Problem…</source>
        <translation>Informar de un problema…</translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation>Sugerir una función…</translation>
    </message>
    <message>
        <source>Couldn’t open an email draft</source>
        <translation>No se pudo abrir un borrador de correo</translation>
    </message>
    <message>
        <source>You can write to %1 from any email app or webmail.</source>
        <translation>Puedes escribir a %1 desde cualquier aplicación de correo o correo web.</translation>
    </message>
    <message>
        <source>Copy Email Address</source>
        <translation>Copiar la dirección de correo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AccessStep</name>
    <message>
        <source>Tidewell arranges windows through the desk&apos;s window manager, so it needs one that follows the EWMH standard, such as openbox, xfwm4, Mutter or KWin. It uses this for nothing else: nothing is recorded or sent anywhere.</source>
        <translation>Tidewell organiza las ventanas a través del gestor de ventanas del escritorio, así que necesita uno que siga el estándar EWMH, como openbox, xfwm4, Mutter o KWin. No lo usa para nada más: no se graba ni se envía nada a ningún sitio.</translation>
    </message>
    <message>
        <source>Tidewell can arrange windows on this desk</source>
        <translation>Tidewell puede organizar las ventanas en este escritorio</translation>
    </message>
    <message>
        <source>Start a window manager that follows EWMH, such as openbox, then choose Allow Accessibility.</source>
        <translation>Inicia un gestor de ventanas que siga EWMH, como openbox, y luego elige Permitir accesibilidad.</translation>
    </message>
    <message>
        <source>Turn on Tidewell in the list, like this:</source>
        <translation>Activa Tidewell en la lista, así:</translation>
    </message>
    <message>
        <source>Come back here and choose Continue.</source>
        <translation>Vuelve aquí y elige Continuar.</translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation>Permitir accesibilidad…</translation>
    </message>
    <message>
        <source>Open Accessibility Settings</source>
        <translation>Abrir la configuración de accesibilidad</translation>
    </message>
</context>
<context>
    <name>AccessibilityCard</name>
    <message>
        <source>Let Tidewell move windows</source>
        <translation>Deja que Tidewell mueva las ventanas</translation>
    </message>
    <message>
        <source>It needs Accessibility access to arrange windows. Your windows are never recorded or sent anywhere.</source>
        <translation>Necesita permiso de accesibilidad para organizar las ventanas. Tus ventanas nunca se graban ni se envían a ningún sitio.</translation>
    </message>
    <message>
        <source>Allow Accessibility…</source>
        <translation>Permitir accesibilidad…</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir la configuración</translation>
    </message>
    <message>
        <source>Set Up Tidewell…</source>
        <translation>Configurar Tidewell…</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Salir de Tidewell</translation>
    </message>
</context>
<context>
    <name>ActiveSceneCard</name>
    <message>
        <source>Leave %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>Leave %1: windows stay where they are</source>
        <translation>Salir de %1: las ventanas se quedan donde están</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Windows stay where they are. Undo brings the Scene back.</source>
        <translation>Las ventanas se quedan donde están. Deshacer recupera la escena.</translation>
    </message>
    <message>
        <source>Re-arrange</source>
        <translation>Reorganizar</translation>
    </message>
    <message>
        <source>Put this Scene&apos;s windows back in their places</source>
        <translation>Devolver las ventanas de esta escena a su sitio</translation>
    </message>
    <message>
        <source>Re-arrange %1</source>
        <translation>Reorganizar %1</translation>
    </message>
</context>
<context>
    <name>ActivityPage</name>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>Scene switches</source>
        <translation>Cambios de escena</translation>
    </message>
    <message>
        <source>Windows placed</source>
        <translation>Ventanas colocadas</translation>
    </message>
    <message>
        <source>Time saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <source>Time saved counts %1 seconds to drag and size each window by hand. It&apos;s a rough figure.</source>
        <translation>El tiempo ahorrado cuenta %1 segundos por arrastrar y ajustar cada ventana a mano. Es una cifra aproximada.</translation>
    </message>
    <message>
        <source>Your data</source>
        <translation>Tus datos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>AdvancedApps</name>
    <message>
        <source>App rules</source>
        <translation>Reglas de aplicaciones</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove the rule for %1</source>
        <translation>Quitar la regla de %1</translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation>Se dejan tal cual de forma predeterminada</translation>
    </message>
    <message>
        <source>Tiled like any other app</source>
        <translation>En mosaico como cualquier otra aplicación</translation>
    </message>
    <message>
        <source>Floats, as it looks wrong stretched over a tile</source>
        <translation>Flota, porque se ve mal estirada sobre una casilla</translation>
    </message>
    <message>
        <source>Float Again</source>
        <translation>Volver a flotar</translation>
    </message>
    <message>
        <source>Tile Anyway</source>
        <translation>Poner en mosaico igualmente</translation>
    </message>
    <message>
        <source>Float %1</source>
        <translation>Hacer flotar %1</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Poner %1 en mosaico</translation>
    </message>
</context>
<context>
    <name>AdvancedPage</name>
    <message>
        <source>Triggers</source>
        <translation>Activadores</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambio de escena</translation>
    </message>
</context>
<context>
    <name>AdvancedStrip</name>
    <message>
        <source>Strip</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation>Tres dedos</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Cuatro dedos</translation>
    </message>
    <message>
        <source>Hold Ctrl+Super and scroll to move along the strip</source>
        <translation>Mantén pulsadas Ctrl+Súper y desplaza la rueda para moverte por la tira</translation>
    </message>
</context>
<context>
    <name>AdvancedTiling</name>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close. A Scene set to Saved positions or Scrolling strip turns this off when you switch to it.</source>
        <translation>Las ventanas se organizan solas al abrirse y cerrarse. Una escena configurada con Posiciones guardadas o Tira desplazable lo desactiva al cambiar a ella.</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaico automático</translation>
    </message>
    <message>
        <source>Stack in the last tile</source>
        <translation>Apilar en la última casilla</translation>
    </message>
    <message>
        <source>Float in the middle</source>
        <translation>Flotar en el centro</translation>
    </message>
    <message>
        <source>Gap: %1 pt</source>
        <translation>Separación: %1 pt</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>Forget learnt window sizes</source>
        <translation>Olvidar los tamaños de ventana aprendidos</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Borde inferior</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Strip: %1 pt</source>
        <translation>Tira: %1 pt</translation>
    </message>
</context>
<context>
    <name>AdvancedWindows</name>
    <message>
        <source>Screen modes</source>
        <translation>Modos de pantalla</translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation>Sombreado antimirones</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Active window</source>
        <translation>Ventana activa</translation>
    </message>
    <message>
        <source>All windows</source>
        <translation>Todas las ventanas</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Width: %1 pt</source>
        <translation>Grosor: %1 pt</translation>
    </message>
    <message>
        <source>Corner radius: %1 pt</source>
        <translation>Radio de las esquinas: %1 pt</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>AppTile</name>
    <message>
        <source>Number %1 to launch</source>
        <translation>Se abre en el puesto %1</translation>
    </message>
    <message>
        <source>Not in this Scene</source>
        <translation>No está en esta escena</translation>
    </message>
</context>
<context>
    <name>AppearancePicker</name>
    <message>
        <source>Same as the desk</source>
        <translation>Igual que el escritorio</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Appearance: %1</source>
        <translation>Apariencia: %1</translation>
    </message>
</context>
<context>
    <name>AutoTilePage</name>
    <message>
        <source>Keep windows tiled</source>
        <translation>Mantener las ventanas en mosaico</translation>
    </message>
    <message>
        <source>Line up this desk as %1</source>
        <translation>Ordenar este escritorio como %1</translation>
    </message>
    <message>
        <source>Line up this desk as %1. Undo puts it back.</source>
        <translation>Ordenar este escritorio como %1. Deshacer lo devuelve a como estaba.</translation>
    </message>
    <message>
        <source>%1 stacked</source>
        <translation>Apiladas: %1</translation>
    </message>
    <message>
        <source>The app you were just in. Its windows stay where you put them.</source>
        <translation>La aplicación que acabas de usar. Sus ventanas se quedan donde las pusiste.</translation>
    </message>
</context>
<context>
    <name>BadgeIconPicker</name>
    <message>
        <source>Change icon</source>
        <translation>Cambiar icono</translation>
    </message>
</context>
<context>
    <name>ColourWell</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Apps you pick land here</source>
        <translation>Las aplicaciones que elijas aparecen aquí</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Capturar el escritorio actual</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>%1 window positions captured</source>
        <translation>Posiciones de ventanas capturadas: %1</translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation>Cambiar a esta escena al conectar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Scene saved</source>
        <translation>Escena guardada</translation>
    </message>
    <message>
        <source>Scene couldn’t be saved</source>
        <translation>No se pudo guardar la escena</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create &amp; Switch</source>
        <translation>Crear y cambiar</translation>
    </message>
    <message>
        <source>Create Scene</source>
        <translation>Crear escena</translation>
    </message>
    <message>
        <source>Switch to Scene</source>
        <translation>Cambiar a la escena</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>All starting points</source>
        <translation>Todos los puntos de partida</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
</context>
<context>
    <name>EditAppsSheet</name>
    <message>
        <source>Tick them in the order they should open.</source>
        <translation>Márcalas en el orden en que deben abrirse.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Tick at least one app.</source>
        <translation>Marca al menos una aplicación.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>FeatureCard</name>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
</context>
<context>
    <name>FeatureHow</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>A key that starts off can be turned on in Settings → Shortcuts.</source>
        <translation>Un atajo desactivado de inicio se puede activar en Configuración → Atajos.</translation>
    </message>
</context>
<context>
    <name>FeaturePage</name>
    <message>
        <source>All Features</source>
        <translation>Todas las funciones</translation>
    </message>
    <message>
        <source>Previous feature</source>
        <translation>Función anterior</translation>
    </message>
    <message>
        <source>Next feature</source>
        <translation>Función siguiente</translation>
    </message>
    <message>
        <source>Change Its Keys</source>
        <translation>Cambiar sus teclas</translation>
    </message>
    <message>
        <source>Open Its Settings</source>
        <translation>Abrir su configuración</translation>
    </message>
</context>
<context>
    <name>FeatureStep</name>
    <message>
        <source>Show these in the menu and Settings</source>
        <translation>Mostrarlas en el menú y en la configuración</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>What Tidewell can do</source>
        <translation>Lo que Tidewell puede hacer</translation>
    </message>
    <message>
        <source>Try next</source>
        <translation>Prueba ahora</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Show Me</source>
        <translation>Enséñamelo</translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation>Haz clic en una para verla.</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation>Para el momento justo</translation>
    </message>
</context>
<context>
    <name>FeedbackNotice</name>
    <message>
        <source>Dismiss notification</source>
        <translation>Descartar notificación</translation>
    </message>
</context>
<context>
    <name>FinishStep</name>
    <message>
        <source>Another app has %1. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation>Otra aplicación usa %1. Elige otras teclas en Hazlo tuyo o en Configuración → Atajos.</translation>
    </message>
    <message>
        <source>Your keys work. That list is every shortcut, whenever you need it.</source>
        <translation>Tus teclas funcionan. Esa lista muestra todos los atajos, siempre que la necesites.</translation>
    </message>
    <message>
        <source>Check your keys: press</source>
        <translation>Prueba tus teclas: pulsa</translation>
    </message>
    <message>
        <source>to see every shortcut. Nothing moves.</source>
        <translation>para ver los atajos. No se mueve nada.</translation>
    </message>
    <message>
        <source>Tidewell lives in the tray, with no taskbar entry. Getting started waits in its panel, a step at a time, and you can hide it whenever you like.</source>
        <translation>Tidewell vive en la bandeja del sistema, sin entrada en la barra de tareas. Los primeros pasos te esperan en su panel, uno a uno, y puedes ocultarlos cuando quieras.</translation>
    </message>
    <message>
        <source>those keys</source>
        <translation>esas teclas</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard. Choose other keys on Make it yours, or in Settings → Shortcuts.</source>
        <translation>%1 no está en este teclado. Elige otras teclas en Hazlo tuyo o en Configuración → Atajos.</translation>
    </message>
</context>
<context>
    <name>FirstSceneStep</name>
    <message>
        <source>Open the apps you use for one task.</source>
        <translation>Abre las aplicaciones que usas para una tarea.</translation>
    </message>
    <message>
        <source>Place their windows the way you like.</source>
        <translation>Coloca sus ventanas como más te guste.</translation>
    </message>
    <message>
        <source>Name it and capture it.</source>
        <translation>Ponle un nombre y captúrala.</translation>
    </message>
    <message>
        <source>Scene name</source>
        <translation>Nombre de la escena</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Capture Again</source>
        <translation>Capturar de nuevo</translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation>Capturar mi escritorio</translation>
    </message>
    <message>
        <source>Tidy My Desk</source>
        <translation>Ordenar mi escritorio</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Your windows are lined up. Capture them, or Undo puts them back.</source>
        <translation>Tus ventanas están ordenadas. Captúralas, o Deshacer las devuelve a su sitio.</translation>
    </message>
    <message>
        <source>Want a head start? One click lines up your open windows, and Undo puts them back.</source>
        <translation>¿Quieres empezar con ventaja? Un clic ordena tus ventanas abiertas, y Deshacer las devuelve a su sitio.</translation>
    </message>
    <message>
        <source>This is your desk right now. Move a window and it moves here too.</source>
        <translation>Este es tu escritorio ahora mismo. Mueve una ventana y aquí también se moverá.</translation>
    </message>
    <message>
        <source>No windows yet. Open an app and it shows here.</source>
        <translation>Aún no hay ventanas. Abre una aplicación y aparecerá aquí.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is saved with %n app.</source>
        <translation>
            <numerusform>%1 se ha guardado con %n aplicación.</numerusform>
            <numerusform>%1 se ha guardado con %n aplicaciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is saved with %n apps.</source>
        <translation>
            <numerusform>%1 se ha guardado con %n aplicación.</numerusform>
            <numerusform>%1 se ha guardado con %n aplicaciones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Deshacer disposición</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Salir de Tidewell</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Behaviour</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Tidewell remembers each window&apos;s place for every set of displays. Unplug a monitor and its windows pile up on the screen that&apos;s left; plug it back and they return, even for hidden apps.</source>
        <translation>Tidewell recuerda el sitio de cada ventana para cada conjunto de pantallas. Desconecta un monitor y sus ventanas se amontonan en la pantalla que queda; vuelve a conectarlo y regresan, incluso las de aplicaciones ocultas.</translation>
    </message>
    <message>
        <source>Always centre</source>
        <translation>Centrar siempre</translation>
    </message>
    <message>
        <source>Centre only when off screen</source>
        <translation>Centrar solo si queda fuera de la pantalla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open Setup Guide…</source>
        <translation>Abrir la guía de configuración…</translation>
    </message>
    <message>
        <source>Start Again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostrar el registro</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Volver a abrir</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>GettingStartedCard</name>
    <message>
        <source>Hide getting started</source>
        <translation>Ocultar primeros pasos</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip this step</source>
        <translation>Omitir este paso</translation>
    </message>
</context>
<context>
    <name>HomeGrid</name>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Your apps and windows for one task, a click away</source>
        <translation>Aplicaciones y ventanas de una tarea, a un clic</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Tira desplazable</translation>
    </message>
    <message>
        <source>Windows as columns that slide sideways</source>
        <translation>Ventanas en columnas que se deslizan de lado</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaico automático</translation>
    </message>
    <message>
        <source>Every window tiled as it opens</source>
        <translation>Cada ventana en mosaico al abrirse</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>One window, everything else out of the way</source>
        <translation>Una ventana, y todo lo demás apartado</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <source>More about %1</source>
        <translation>Más sobre %1</translation>
    </message>
</context>
<context>
    <name>Intents</name>
    <message>
        <source>Tidewell isn&apos;t ready yet.</source>
        <translation>Tidewell aún no está listo.</translation>
    </message>
    <message>
        <source>Tidewell is paused.</source>
        <translation>Tidewell está en pausa.</translation>
    </message>
    <message>
        <source> is archived. Restore it in Settings → Scenes.</source>
        <translation> está archivada. Restáurala en Configuración → Escenas.</translation>
    </message>
    <message>
        <source>That Scene was deleted.</source>
        <translation>Esa escena se eliminó.</translation>
    </message>
</context>
<context>
    <name>IntroMonitor</name>
    <message>
        <source>Windows on both screens</source>
        <translation>Ventanas en ambas pantallas</translation>
    </message>
    <message>
        <source>Unplugged: all on the laptop</source>
        <translation>Desconectado: todo en el portátil</translation>
    </message>
    <message>
        <source>Plugged back: every window where it was</source>
        <translation>Reconectado: cada ventana donde estaba</translation>
    </message>
</context>
<context>
    <name>IntroScene</name>
    <message>
        <source>Its apps open</source>
        <translation>Se abren sus aplicaciones</translation>
    </message>
    <message>
        <source>Anything not running starts by itself.</source>
        <translation>Lo que no esté en marcha se inicia solo.</translation>
    </message>
    <message>
        <source>Windows land where you left them</source>
        <translation>Las ventanas vuelven a donde las dejaste</translation>
    </message>
    <message>
        <source>Move one and the Scene remembers when you leave.</source>
        <translation>Mueve una y la escena lo recordará al salir.</translation>
    </message>
    <message>
        <source>The rest gets out of the way</source>
        <translation>Lo demás se aparta</translation>
    </message>
    <message>
        <source>Other apps hide. They never quit, and nothing is lost.</source>
        <translation>Las demás aplicaciones se ocultan. Nunca se cierran y no se pierde nada.</translation>
    </message>
</context>
<context>
    <name>IntroSwitching</name>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
</context>
<context>
    <name>IntroTrust</name>
    <message>
        <source>You go first</source>
        <translation>Tú das el primer paso</translation>
    </message>
    <message>
        <source>Tidewell leaves your windows alone until your first switch.</source>
        <translation>Tidewell no toca tus ventanas hasta tu primer cambio de escena.</translation>
    </message>
    <message>
        <source>Undo any time</source>
        <translation>Deshaz cuando quieras</translation>
    </message>
    <message>
        <source>Press %1 and every window goes back to where it just was.</source>
        <translation>Pulsa %1 y cada ventana vuelve a donde estaba justo antes.</translation>
    </message>
    <message>
        <source>One click and every window goes back to where it just was.</source>
        <translation>Un clic y cada ventana vuelve a donde estaba justo antes.</translation>
    </message>
    <message>
        <source>Stays on this computer</source>
        <translation>Se queda en este ordenador</translation>
    </message>
    <message>
        <source>No account and no tracking. Your windows are never recorded or sent anywhere.</source>
        <translation>Sin cuenta y sin rastreo. Tus ventanas nunca se graban ni se envían a ningún sitio.</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Volver a abrir</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LayoutCard</name>
    <message>
        <source>Apps you open later stay where they open instead of joining the tiles.</source>
        <translation>Las aplicaciones que abras después se quedan donde se abren en lugar de unirse al mosaico.</translation>
    </message>
    <message>
        <source>Edit Apps…</source>
        <translation>Editar aplicaciones…</translation>
    </message>
</context>
<context>
    <name>LiftCard</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Launch at login couldn&apos;t be changed: </source>
        <translation>No se pudo cambiar «Abrir al iniciar sesión»: </translation>
    </message>
</context>
<context>
    <name>MakeItYoursStep</name>
    <message>
        <source>A few choices to start with. Change any of them later in Settings.</source>
        <translation>Unas cuantas opciones para empezar. Puedes cambiarlas más tarde en Configuración.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Los atajos empiezan por</translation>
    </message>
    <message>
        <source>Changes your main shortcuts all at once.</source>
        <translation>Cambia tus atajos principales de una vez.</translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation>Resaltar la ventana activa</translation>
    </message>
    <message>
        <source>So you always know where you&apos;re typing.</source>
        <translation>Para que siempre sepas dónde escribes.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Resplandor</translation>
    </message>
    <message>
        <source>Tile windows as they open</source>
        <translation>Poner las ventanas en mosaico al abrirse</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation>Ventanas por pantalla</translation>
    </message>
    <message>
        <source>Past this, new windows stack.</source>
        <translation>A partir de aquí, las ventanas nuevas se apilan.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
</context>
<context>
    <name>MenuBarHint</name>
    <message>
        <source>Tidewell lives here</source>
        <translation>Tidewell vive aquí</translation>
    </message>
    <message>
        <source>Click it any time to switch Scenes.</source>
        <translation>Haz clic en él cuando quieras para cambiar de escena.</translation>
    </message>
</context>
<context>
    <name>NewSceneRow</name>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
</context>
<context>
    <name>NoShortcuts</name>
    <message>
        <source>this desk has no Shortcuts app</source>
        <translation>este escritorio no tiene la aplicación Shortcuts</translation>
    </message>
</context>
<context>
    <name>NowCard</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume Tidewell</source>
        <translation>Reanudar Tidewell</translation>
    </message>
    <message>
        <source>Pause Tidewell</source>
        <translation>Pausar Tidewell</translation>
    </message>
</context>
<context>
    <name>OnboardingIntro</name>
    <message>
        <source>A Scene is a desk you can come back to.</source>
        <translation>Una escena es un escritorio al que puedes volver.</translation>
    </message>
    <message>
        <source>Your apps, where you put them, and nothing else in the way.</source>
        <translation>Tus aplicaciones, donde las pusiste, y nada más por en medio.</translation>
    </message>
    <message>
        <source>Unplug your monitor. Plug it back.</source>
        <translation>Desconecta el monitor. Vuelve a conectarlo.</translation>
    </message>
    <message>
        <source>One key. Your whole desk.</source>
        <translation>Una tecla. Todo tu escritorio.</translation>
    </message>
    <message>
        <source>Each kind of work gets its own desk. Press a key and your computer changes over.</source>
        <translation>Cada tipo de trabajo tiene su propio escritorio. Pulsa una tecla y tu ordenador cambia de uno a otro.</translation>
    </message>
    <message>
        <source>The desk moves your windows to the laptop and doesn&apos;t always put them back. Tidewell does.</source>
        <translation>El escritorio mueve tus ventanas al portátil y no siempre las devuelve a su sitio. Tidewell sí.</translation>
    </message>
    <message>
        <source>Nothing moves until you say so.</source>
        <translation>Nada se mueve hasta que tú lo digas.</translation>
    </message>
    <message>
        <source>You stay in charge of your desk from the first switch.</source>
        <translation>Tú controlas tu escritorio desde el primer cambio.</translation>
    </message>
    <message>
        <source>Skip Intro</source>
        <translation>Omitir la introducción</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Set Up Tidewell</source>
        <translation>Configurar Tidewell</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>OnboardingView</name>
    <message>
        <source>Step %1 of %2: %3%4</source>
        <translation>Paso %1 de %2: %3%4</translation>
    </message>
    <message>
        <source>, done</source>
        <translation>, hecho</translation>
    </message>
    <message>
        <source>, current</source>
        <translation>, actual</translation>
    </message>
    <message>
        <source>See the Introduction</source>
        <translation>Ver la introducción</translation>
    </message>
    <message>
        <source>Skip Setup</source>
        <translation>Omitir la configuración</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Skip This Step</source>
        <translation>Omitir este paso</translation>
    </message>
    <message>
        <source>Start Using Tidewell</source>
        <translation>Empezar a usar Tidewell</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Click one to see it.</source>
        <translation>Haz clic en una para verla.</translation>
    </message>
    <message>
        <source>You won&apos;t need these today. Each one is here when you do.</source>
        <translation>Hoy no las necesitarás. Cada una estará aquí cuando te haga falta.</translation>
    </message>
    <message>
        <source>Tidewell starts now. You can come back to this from the tray icon or Settings.</source>
        <translation>Tidewell se inicia ahora. Puedes volver aquí desde el icono de la bandeja del sistema o desde Configuración.</translation>
    </message>
</context>
<context>
    <name>OpensWithCard</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation>Añadir archivos o carpetas</translation>
    </message>
    <message>
        <source>https://… or a copied Notes link</source>
        <translation>https://… o un enlace copiado de Notas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Pin Selected Message</source>
        <translation>Fijar el mensaje seleccionado</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Tira desplazable</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaico automático</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>PanelModel</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Apilar</translation>
    </message>
    <message>
        <source>Full width</source>
        <translation>Ancho total</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo concentración</translation>
    </message>
    <message>
        <source>The front window fills its screen. Again puts it back.</source>
        <translation>La ventana en primer plano ocupa su pantalla. Repetirlo la devuelve a su sitio.</translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation>Espacio limpio</translation>
    </message>
    <message>
        <source>The same, over a plain backdrop, for sharing your screen.</source>
        <translation>Lo mismo, sobre un fondo liso, para compartir la pantalla.</translation>
    </message>
    <message>
        <source>No peek</source>
        <translation>Antimirones</translation>
    </message>
    <message>
        <source>Every window but the one you point at goes dim.</source>
        <translation>Todas las ventanas salvo la que señalas se oscurecen.</translation>
    </message>
</context>
<context>
    <name>PauseCard</name>
    <message>
        <source>Tidewell is paused</source>
        <translation>Tidewell está en pausa</translation>
    </message>
    <message>
        <source>Tidewell is running</source>
        <translation>Tidewell está en marcha</translation>
    </message>
    <message>
        <source>Shortcuts, the strip and monitor memory are off.</source>
        <translation>Los atajos, la tira y la memoria de monitores están desactivados.</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
</context>
<context>
    <name>PausedBadge</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page comes in a later version of Tidewell.</source>
        <translation>Esta página llegará en una versión posterior de Tidewell.</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Open localhost port</source>
        <translation>Abrir el puerto de localhost</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Capturar el escritorio actual</translation>
    </message>
    <message>
        <source>Replaces this Scene&apos;s apps and window positions for the displays connected now.</source>
        <translation>Sustituye las aplicaciones y posiciones de ventanas de esta escena para las pantallas conectadas ahora.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Opens with the Scene</source>
        <translation>Se abre con la escena</translation>
    </message>
    <message>
        <source>When switching here</source>
        <translation>Al cambiar a esta escena</translation>
    </message>
    <message>
        <source>System while this Scene is on</source>
        <translation>Sistema mientras esta escena está activa</translation>
    </message>
    <message>
        <source>Code project</source>
        <translation>Proyecto de código</translation>
    </message>
    <message>
        <source>Keep or share</source>
        <translation>Conservar o compartir</translation>
    </message>
    <message>
        <source>Restore Scene</source>
        <translation>Restaurar escena</translation>
    </message>
    <message>
        <source>Archive Scene</source>
        <translation>Archivar escena</translation>
    </message>
    <message>
        <source>Export Scene…</source>
        <translation>Exportar escena…</translation>
    </message>
    <message>
        <source>Delete Scene…</source>
        <translation>Eliminar escena…</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Its apps stay open. This can&apos;t be undone.</source>
        <translation>Sus aplicaciones siguen abiertas. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Cambiar a %1</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>No Scenes yet</source>
        <translation>Aún no hay escenas</translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts their windows where you like them.</source>
        <translation>Una escena abre tus aplicaciones y coloca sus ventanas donde te gusta.</translation>
    </message>
    <message>
        <source>Make a Scene</source>
        <translation>Crear una escena</translation>
    </message>
    <message>
        <source>Import Scene…</source>
        <translation>Importar escena…</translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Your desk is ready</source>
        <translation>Tu escritorio está listo</translation>
    </message>
    <message>
        <source>%1 to change</source>
        <translation>%1 por cambiar</translation>
    </message>
    <message>
        <source>%1 of %2 settings are as Tidewell needs. These tick by themselves.</source>
        <translation>%1 de %2 ajustes están como Tidewell necesita. Se marcan solos.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir la configuración</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Needs a change</source>
        <translation>Hay que cambiarlo</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorder</name>
    <message>
        <source>Activate, then press the new keys</source>
        <translation>Actívalo y pulsa las nuevas teclas</translation>
    </message>
</context>
<context>
    <name>ShortcutSheetView</name>
    <message>
        <source>Tidewell shortcuts</source>
        <translation>Atajos de Tidewell</translation>
    </message>
    <message>
        <source>Change any of them in Settings → Shortcuts. Press Esc to close.</source>
        <translation>Cámbialos en Configuración → Atajos. Pulsa Esc para cerrar.</translation>
    </message>
</context>
<context>
    <name>ShortcutsPage</name>
    <message>
        <source>Shortcuts start once Tidewell is running on this desk.</source>
        <translation>Los atajos funcionarán cuando Tidewell esté en marcha en este escritorio.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Los atajos empiezan por</translation>
    </message>
    <message>
        <source>Click a shortcut, then press the new keys. Backspace turns it off, Esc keeps it as it was. A shortcut already used here moves to the new action. If one does nothing, or another app reacts too, that app uses the same keys: pick others or change the prefix.</source>
        <translation>Haz clic en un atajo y pulsa las nuevas teclas. Retroceso lo desactiva y Esc lo deja como estaba. Un atajo que ya se use aquí pasa a la nueva acción. Si uno no hace nada, o también reacciona otra aplicación, esa aplicación usa las mismas teclas: elige otras o cambia el prefijo.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Restore Default Shortcuts</source>
        <translation>Restablecer los atajos predeterminados</translation>
    </message>
    <message>
        <source>Use Vim Keys</source>
        <translation>Usar teclas de Vim</translation>
    </message>
    <message>
        <source>Import from Rectangle…</source>
        <translation>Importar de Rectangle…</translation>
    </message>
    <message>
        <source>Vim keys: Ctrl+Alt+H and Ctrl+Alt+L move along the strip, Ctrl+Alt+J stacks, Ctrl+Alt+K changes the width, Ctrl+Alt+U undoes. Add Super to H or L to move a window between displays.</source>
        <translation>Teclas de Vim: Ctrl+Alt+H y Ctrl+Alt+L se mueven por la tira, Ctrl+Alt+J apila, Ctrl+Alt+K cambia el ancho, Ctrl+Alt+U deshace. Añade Súper a H o L para mover una ventana entre pantallas.</translation>
    </message>
    <message>
        <source>Tidewell gets the key only once the other lets it go; until then it shows as taken.</source>
        <translation>Tidewell solo obtiene la tecla cuando la otra aplicación la libera; hasta entonces aparece como ocupada.</translation>
    </message>
    <message>
        <source>Use Anyway</source>
        <translation>Usar igualmente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Buscar en la configuración</translation>
    </message>
</context>
<context>
    <name>SidebarRow</name>
    <message>
        <source>%1, %2 to change</source>
        <translation>%1, %2 por cambiar</translation>
    </message>
    <message>
        <source>%1 desk settings to change</source>
        <translation>Ajustes del escritorio por cambiar: %1</translation>
    </message>
</context>
<context>
    <name>StartPage</name>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
    <message>
        <source>A Scene opens your apps and puts every window back where it belongs, with one key.</source>
        <translation>Una escena abre tus aplicaciones y devuelve cada ventana a su sitio, con una sola tecla.</translation>
    </message>
    <message>
        <source>Save this desk</source>
        <translation>Guardar este escritorio</translation>
    </message>
    <message>
        <source>Open and place the windows you want, and they&apos;ll show here, ready to capture.</source>
        <translation>Abre y coloca las ventanas que quieras y aparecerán aquí, listas para capturar.</translation>
    </message>
    <message>
        <source>Capture My Desk</source>
        <translation>Capturar mi escritorio</translation>
    </message>
    <message>
        <source>Or start from</source>
        <translation>O empieza desde</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Reducir %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
</context>
<context>
    <name>StripPage</name>
    <message>
        <source>Scrolling strip</source>
        <translation>Tira desplazable</translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Undo puts them back.</source>
        <translation>Las ventanas se alinean en columnas que siguen más allá de la pantalla. Deshacer las devuelve a su sitio.</translation>
    </message>
    <message>
        <source>The desktop may move between workspaces with one of these; pick the other.</source>
        <translation>El escritorio puede usar uno de estos para cambiar de área de trabajo; elige el otro.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Three fingers</source>
        <translation>Tres dedos</translation>
    </message>
    <message>
        <source>Four fingers</source>
        <translation>Cuatro dedos</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Set the strip&apos;s keys in Settings → Shortcuts.</source>
        <translation>Configura las teclas de la tira en Configuración → Atajos.</translation>
    </message>
    <message>
        <source>Swipe on the touchpad</source>
        <translation>Deslizar en el panel táctil</translation>
    </message>
</context>
<context>
    <name>SwitchingCard</name>
    <message>
        <source>Finish the invoice</source>
        <translation>Terminar la factura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove switch at %1</source>
        <translation>Quitar el cambio de las %1</translation>
    </message>
    <message>
        <source>Add a Time</source>
        <translation>Añadir una hora</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Wait for a pause</source>
        <translation>Esperar una pausa</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Preguntar antes</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation>Nombre de la lista de reproducción</translation>
    </message>
</context>
<context>
    <name>SystemCard</name>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Start from %1</source>
        <translation>Empezar desde %1</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Empezar en blanco</translation>
    </message>
</context>
<context>
    <name>Tidewell</name>
    <message>
        <source>Runs on this computer</source>
        <translation>Funciona en este ordenador</translation>
    </message>
    <message>
        <source>No account and no cloud.</source>
        <translation>Sin cuenta y sin nube.</translation>
    </message>
    <message>
        <source>Doesn&apos;t record what&apos;s on screen</source>
        <translation>No graba lo que hay en pantalla</translation>
    </message>
    <message>
        <source>It moves windows without reading what&apos;s in them. Browser tabs are read only when you capture a Scene, and the support log has no window titles.</source>
        <translation>Mueve las ventanas sin leer lo que contienen. Las pestañas del navegador solo se leen cuando capturas una escena, y el registro de soporte no incluye títulos de ventanas.</translation>
    </message>
    <message>
        <source>No tracking</source>
        <translation>Sin rastreo</translation>
    </message>
    <message>
        <source>The update check is the only thing Tidewell sends, and nothing else leaves this computer unless you email support.</source>
        <translation>La búsqueda de actualizaciones es lo único que envía Tidewell, y nada más sale de este ordenador salvo que escribas al soporte.</translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer unless you email support.</source>
        <translation>Tidewell no envía nada, y nada sale de este ordenador salvo que escribas al soporte.</translation>
    </message>
    <message>
        <source>Tidewell sends nothing, and nothing leaves this computer.</source>
        <translation>Tidewell no envía nada, y nada sale de este ordenador.</translation>
    </message>
    <message>
        <source>Check for updates every day</source>
        <translation>Buscar actualizaciones cada día</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Copy Diagnostics in General, then paste it into the email.</source>
        <translation>Usa Copiar diagnóstico en General y pégalo en el correo.</translation>
    </message>
    <message>
        <source>Suggest a feature</source>
        <translation>Sugerir una función</translation>
    </message>
    <message>
        <source>Count activity</source>
        <translation>Contar la actividad</translation>
    </message>
    <message>
        <source>Numbers only, kept on this computer. Never app names or window titles.</source>
        <translation>Solo cifras, guardadas en este ordenador. Nunca nombres de aplicaciones ni títulos de ventanas.</translation>
    </message>
    <message>
        <source>Reset activity</source>
        <translation>Restablecer la actividad</translation>
    </message>
    <message>
        <source>Start every count again from zero.</source>
        <translation>Vuelve a poner todos los contadores a cero.</translation>
    </message>
    <message>
        <source>None yet</source>
        <translation>Aún no hay ninguna</translation>
    </message>
    <message>
        <source>Set one for the front app from the menu: Rule for….</source>
        <translation>Crea una para la aplicación en primer plano desde el menú: Regla para….</translation>
    </message>
    <message>
        <source>Switch Scene when focusing an app from another Scene</source>
        <translation>Cambiar de escena al enfocar una aplicación de otra escena</translation>
    </message>
    <message>
        <source>Alt+Tab to an app that only another Scene has, and Tidewell switches to that Scene. The file manager never switches.</source>
        <translation>Pasa con Alt+Tab a una aplicación que solo tiene otra escena y Tidewell cambia a esa escena. El gestor de archivos nunca cambia de escena.</translation>
    </message>
    <message>
        <source>Esc shows the screen again. A soft sound plays when the Scene is ready.</source>
        <translation>Esc vuelve a mostrar la pantalla. Suena un aviso suave cuando la escena está lista.</translation>
    </message>
    <message>
        <source>Strip animation</source>
        <translation>Animación de la tira</translation>
    </message>
    <message>
        <source>The desk may use one of these for its own gestures, such as changing workspaces; pick the other.</source>
        <translation>El escritorio puede usar uno de estos para sus propios gestos, como cambiar de área de trabajo; elige el otro.</translation>
    </message>
    <message>
        <source>Auto-tile</source>
        <translation>Mosaico automático</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Windows per screen</source>
        <translation>Ventanas por pantalla</translation>
    </message>
    <message>
        <source>Hover bar</source>
        <translation>Barra emergente</translation>
    </message>
    <message>
        <source>Rest the pointer on the top middle of the active window for its stack and quick actions.</source>
        <translation>Deja el puntero en el centro del borde superior de la ventana activa para ver su pila y sus acciones rápidas.</translation>
    </message>
    <message>
        <source>Snap to Screen Edges</source>
        <translation>Ajustar a los bordes de la pantalla</translation>
    </message>
    <message>
        <source>Main window</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Main + side, Main on top and Centre focus. Drag its shared edge to change it, or give it keys in Shortcuts → Windows.</source>
        <translation>En Principal, Principal arriba y Foco central. Arrastra el borde compartido para cambiarla o asígnale teclas en Atajos → Ventanas.</translation>
    </message>
    <message>
        <source>When a screen is full</source>
        <translation>Cuando una pantalla está llena</translation>
    </message>
    <message>
        <source>The hover bar shows a tile&apos;s stack; Shortcuts → Windows has a key for the next stacked window.</source>
        <translation>La barra emergente muestra la pila de una casilla; en Atajos → Ventanas hay una tecla para la siguiente ventana apilada.</translation>
    </message>
    <message>
        <source>Swap tiles only with Super held</source>
        <translation>Intercambiar casillas solo con Súper pulsado</translation>
    </message>
    <message>
        <source>A plain drag then puts the window back, so nothing moves by accident.</source>
        <translation>Así, un arrastre normal devuelve la ventana a su sitio y nada se mueve por accidente.</translation>
    </message>
    <message>
        <source>Learnt window sizes</source>
        <translation>Tamaños de ventana aprendidos</translation>
    </message>
    <message>
        <source>An app that won&apos;t fit its tile floats, and Tidewell remembers its size. Forget them if an app now fits.</source>
        <translation>Una aplicación que no cabe en su casilla flota, y Tidewell recuerda su tamaño. Olvídalos si una aplicación ya cabe.</translation>
    </message>
    <message>
        <source>Keep free on every screen</source>
        <translation>Dejar libre en cada pantalla</translation>
    </message>
    <message>
        <source>For another dock or bar such as SketchyBar. Each display can have its own in the Displays menu.</source>
        <translation>Para otro panel o barra, como SketchyBar. Cada pantalla puede tener su propio ajuste en el menú Pantallas.</translation>
    </message>
    <message>
        <source>Focus mode and Clean Space</source>
        <translation>Modo concentración y Espacio limpio</translation>
    </message>
    <message>
        <source>Focus mode fills the screen with one window; Clean Space does that on a plain background for screen sharing. Both are on the panel&apos;s Focus page; doing it again puts everything back.</source>
        <translation>El modo concentración llena la pantalla con una sola ventana; Espacio limpio hace lo mismo sobre un fondo liso para compartir la pantalla. Ambos están en la página Concentración del panel; repetirlo lo devuelve todo a su sitio.</translation>
    </message>
    <message>
        <source>No peek shade</source>
        <translation>Sombreado antimirones</translation>
    </message>
    <message>
        <source>No peek dims every window but the one you point at, or the front one.</source>
        <translation>Antimirones oscurece todas las ventanas salvo la que señalas o la que está en primer plano.</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Focus follows mouse</source>
        <translation>El foco sigue al ratón</translation>
    </message>
    <message>
        <source>Resting the pointer on a window brings it forward.</source>
        <translation>Dejar el puntero sobre una ventana la trae al frente.</translation>
    </message>
    <message>
        <source>Mouse follows focus</source>
        <translation>El ratón sigue al foco</translation>
    </message>
    <message>
        <source>A window that takes focus brings the pointer to it.</source>
        <translation>Una ventana que recibe el foco atrae el puntero hacia ella.</translation>
    </message>
    <message>
        <source>Show advanced features</source>
        <translation>Mostrar funciones avanzadas</translation>
    </message>
    <message>
        <source>Turns on the Advanced page and the extra menus, where these are set up.</source>
        <translation>Activa la página Avanzado y los menús adicionales, donde se configuran.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Put windows back when a monitor connects</source>
        <translation>Recolocar las ventanas al conectar un monitor</translation>
    </message>
    <message>
        <source>Every window goes back where it was on that set of displays, also after sleep.</source>
        <translation>Cada ventana vuelve a donde estaba en ese conjunto de pantallas, también tras la suspensión.</translation>
    </message>
    <message>
        <source>Show the sorn when switching</source>
        <translation>Mostrar el sorn al cambiar de escena</translation>
    </message>
    <message>
        <source>Switching again within 30 seconds plays a shorter one.</source>
        <translation>Si vuelves a cambiar en menos de 30 segundos, se muestra uno más corto.</translation>
    </message>
    <message>
        <source>Show in taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Scrolling strip</source>
        <translation>Tira desplazable</translation>
    </message>
    <message>
        <source>Auto-tile, screen modes, schedules, Scene extras and more shortcuts, in an Advanced tab and the menu. Everything there starts off.</source>
        <translation>Mosaico automático, modos de pantalla, horarios, extras de escena y más atajos, en una pestaña Avanzado y en el menú. Todo empieza desactivado.</translation>
    </message>
    <message>
        <source>Setup guide</source>
        <translation>Guía de configuración</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Support log</source>
        <translation>Registro de soporte</translation>
    </message>
    <message>
        <source>The log holds switches, display changes and problems, with no window titles. Paste it into a support email.</source>
        <translation>El registro recoge cambios de escena, cambios de pantalla y problemas, sin títulos de ventanas. Pégalo en un correo al soporte.</translation>
    </message>
    <message>
        <source>Only tile this Scene&apos;s apps</source>
        <translation>Poner en mosaico solo las aplicaciones de esta escena</translation>
    </message>
    <message>
        <source>Switch here when connected</source>
        <translation>Cambiar a esta escena al conectar</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Archivos y carpetas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Mail message</source>
        <translation>Mensaje de correo</translation>
    </message>
    <message>
        <source>Browser tabs</source>
        <translation>Pestañas del navegador</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de escritorio</translation>
    </message>
    <message>
        <source>Undo Layout puts a picture back, but not a moving wallpaper.</source>
        <translation>Deshacer disposición recupera una imagen, pero no un fondo animado.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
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
        <translation>Abrir el puerto de localhost</translation>
    </message>
    <message>
        <source>Start the dev server with Runnelo</source>
        <translation>Iniciar el servidor de desarrollo con Runnelo</translation>
    </message>
    <message>
        <source>Runnelo starts the stack you saved for this folder.</source>
        <translation>Runnelo inicia los servicios que guardaste para esta carpeta.</translation>
    </message>
    <message>
        <source>Envarro .env profile</source>
        <translation>Perfil .env de Envarro</translation>
    </message>
    <message>
        <source>Envarro asks for your password or fingerprint before a protected profile.</source>
        <translation>Envarro pide tu contraseña o tu huella antes de usar un perfil protegido.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivada</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>An archived Scene keeps its layout but leaves the menu, the switcher, its number shortcut and every trigger.</source>
        <translation>Una escena archivada conserva su disposición, pero sale del menú, del selector, de su atajo numérico y de todos los activadores.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Saves this Scene as a file you can import on another computer.</source>
        <translation>Guarda esta escena como un archivo que puedes importar en otro ordenador.</translation>
    </message>
    <message>
        <source>Shortcuts start with</source>
        <translation>Los atajos empiezan por</translation>
    </message>
    <message>
        <source>Moves every shortcut with these keys at once. The hold switcher&apos;s key stays.</source>
        <translation>Cambia de una vez todos los atajos con estas teclas. La tecla del selector de escenas se mantiene.</translation>
    </message>
    <message>
        <source>See them all</source>
        <translation>Verlos todos</translation>
    </message>
    <message>
        <source>Strip column widths (%)</source>
        <translation>Anchos de columna de la tira (%)</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Hora del día</translation>
    </message>
    <message>
        <source>At those times</source>
        <translation>A esas horas</translation>
    </message>
    <message>
        <source>Play a playlist in the media player</source>
        <translation>Reproducir una lista en el reproductor multimedia</translation>
    </message>
    <message>
        <source>Sound output</source>
        <translation>Salida de sonido</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>Ocultar los iconos del escritorio</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Qué hace</translation>
    </message>
    <message>
        <source>When to use it</source>
        <translation>Cuándo usarla</translation>
    </message>
    <message>
        <source>How to use it</source>
        <translation>Cómo usarla</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Conviene saber</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Same as the desk</source>
        <translation>Igual que el escritorio</translation>
    </message>
    <message>
        <source>%1 · Windows in place: %2</source>
        <translation>%1 · Ventanas en su sitio: %2</translation>
    </message>
    <message>
        <source>switching apps</source>
        <translation>cambiar de aplicación</translation>
    </message>
    <message>
        <source>switching an app&apos;s windows</source>
        <translation>cambiar entre las ventanas de una aplicación</translation>
    </message>
    <message>
        <source>moving between the desk&apos;s panels</source>
        <translation>moverse entre los paneles del escritorio</translation>
    </message>
    <message>
        <source>running a command</source>
        <translation>ejecutar una orden</translation>
    </message>
    <message>
        <source>the window menu</source>
        <translation>el menú de la ventana</translation>
    </message>
    <message>
        <source>showing the apps</source>
        <translation>mostrar las aplicaciones</translation>
    </message>
    <message>
        <source>switching input sources</source>
        <translation>cambiar la fuente de entrada</translation>
    </message>
    <message>
        <source>the notification list</source>
        <translation>la lista de notificaciones</translation>
    </message>
    <message>
        <source>hiding a window</source>
        <translation>ocultar una ventana</translation>
    </message>
    <message>
        <source>tiling a window</source>
        <translation>poner una ventana en mosaico</translation>
    </message>
    <message>
        <source>moving a workspace left</source>
        <translation>ir al área de trabajo de la izquierda</translation>
    </message>
    <message>
        <source>moving a workspace right</source>
        <translation>ir al área de trabajo de la derecha</translation>
    </message>
    <message>
        <source>switching windows</source>
        <translation>cambiar de ventana</translation>
    </message>
    <message>
        <source>switching activities</source>
        <translation>cambiar de actividad</translation>
    </message>
    <message>
        <source>KRunner</source>
        <translation>KRunner</translation>
    </message>
    <message>
        <source>showing the desktop</source>
        <translation>mostrar el escritorio</translation>
    </message>
    <message>
        <source>moving to a desktop</source>
        <translation>ir a un escritorio</translation>
    </message>
    <message>
        <source>closing an app by force</source>
        <translation>forzar el cierre de una aplicación</translation>
    </message>
    <message>
        <source>finding an app</source>
        <translation>buscar una aplicación</translation>
    </message>
    <message>
        <source>opening a terminal</source>
        <translation>abrir un terminal</translation>
    </message>
    <message>
        <source>moving between workspaces</source>
        <translation>moverse entre áreas de trabajo</translation>
    </message>
    <message>
        <source>moving to a workspace</source>
        <translation>ir a un área de trabajo</translation>
    </message>
    <message>
        <source>moving between desktops</source>
        <translation>moverse entre escritorios</translation>
    </message>
    <message>
        <source>sending a window to another desktop</source>
        <translation>enviar una ventana a otro escritorio</translation>
    </message>
    <message>
        <source>sending a window to the back</source>
        <translation>enviar una ventana al fondo</translation>
    </message>
    <message>
        <source>the file manager</source>
        <translation>el gestor de archivos</translation>
    </message>
    <message>
        <source>the launcher</source>
        <translation>el lanzador</translation>
    </message>
    <message>
        <source>moving a window to a workspace</source>
        <translation>mover una ventana a un área de trabajo</translation>
    </message>
    <message>
        <source>moving the focus</source>
        <translation>mover el foco</translation>
    </message>
    <message>
        <source>moving a window</source>
        <translation>mover una ventana</translation>
    </message>
    <message>
        <source>splitting</source>
        <translation>dividir</translation>
    </message>
    <message>
        <source>changing the layout</source>
        <translation>cambiar la disposición</translation>
    </message>
    <message>
        <source>resizing</source>
        <translation>cambiar el tamaño</translation>
    </message>
    <message>
        <source>floating windows</source>
        <translation>las ventanas flotantes</translation>
    </message>
    <message>
        <source>locking the screen</source>
        <translation>bloquear la pantalla</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>la pantalla completa</translation>
    </message>
    <message>
        <source>closing a window</source>
        <translation>cerrar una ventana</translation>
    </message>
    <message>
        <source>Scene switcher (hold, tap for last Scene)</source>
        <translation>Selector de escenas (mantener; un toque: la anterior)</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Deshacer disposición</translation>
    </message>
    <message>
        <source>Move window to next display</source>
        <translation>Mover la ventana a la pantalla siguiente</translation>
    </message>
    <message>
        <source>Move window to previous display</source>
        <translation>Mover la ventana a la pantalla anterior</translation>
    </message>
    <message>
        <source>Strip: focus column left</source>
        <translation>Tira: enfocar la columna de la izquierda</translation>
    </message>
    <message>
        <source>Strip: focus column right</source>
        <translation>Tira: enfocar la columna de la derecha</translation>
    </message>
    <message>
        <source>Strip: next column width</source>
        <translation>Tira: siguiente ancho de columna</translation>
    </message>
    <message>
        <source>Strip: stack or unstack window</source>
        <translation>Tira: apilar o desapilar la ventana</translation>
    </message>
    <message>
        <source>Switch window in this Scene (hold)</source>
        <translation>Cambiar de ventana en esta escena (mantener)</translation>
    </message>
    <message>
        <source>Stash window at the screen edge</source>
        <translation>Esconder la ventana en el borde de la pantalla</translation>
    </message>
    <message>
        <source>Focus mode (again puts everything back)</source>
        <translation>Modo concentración (repetir lo devuelve todo)</translation>
    </message>
    <message>
        <source>Clean Space for screen sharing</source>
        <translation>Espacio limpio para compartir la pantalla</translation>
    </message>
    <message>
        <source>Bring the next stacked window forward</source>
        <translation>Traer al frente la siguiente ventana apilada</translation>
    </message>
    <message>
        <source>Main window bigger</source>
        <translation>Ventana principal más grande</translation>
    </message>
    <message>
        <source>Main window smaller</source>
        <translation>Ventana principal más pequeña</translation>
    </message>
    <message>
        <source>Main window back to its size</source>
        <translation>Ventana principal a su tamaño original</translation>
    </message>
    <message>
        <source>Turn Tidewell on or off</source>
        <translation>Activar o desactivar Tidewell</translation>
    </message>
    <message>
        <source>Strip: full width (again goes back)</source>
        <translation>Tira: ancho total (repetir lo deshace)</translation>
    </message>
    <message>
        <source>Strip: centre this column</source>
        <translation>Tira: centrar esta columna</translation>
    </message>
    <message>
        <source>Strip: column wider</source>
        <translation>Tira: columna más ancha</translation>
    </message>
    <message>
        <source>Strip: column narrower</source>
        <translation>Tira: columna más estrecha</translation>
    </message>
    <message>
        <source>Strip: stack into the right column</source>
        <translation>Tira: apilar en la columna de la derecha</translation>
    </message>
    <message>
        <source>Strip: pop window out to the left</source>
        <translation>Tira: sacar la ventana a la izquierda</translation>
    </message>
    <message>
        <source>Strip: pop window out to the right</source>
        <translation>Tira: sacar la ventana a la derecha</translation>
    </message>
    <message>
        <source>Strip: move window up the stack</source>
        <translation>Tira: subir la ventana en la pila</translation>
    </message>
    <message>
        <source>Strip: move window down the stack</source>
        <translation>Tira: bajar la ventana en la pila</translation>
    </message>
    <message>
        <source>Strip: window taller in its stack</source>
        <translation>Tira: ventana más alta en su pila</translation>
    </message>
    <message>
        <source>Strip: window shorter in its stack</source>
        <translation>Tira: ventana más baja en su pila</translation>
    </message>
    <message>
        <source>Strip: equal heights in the stack</source>
        <translation>Tira: igualar las alturas de la pila</translation>
    </message>
    <message>
        <source>Strip: move column left</source>
        <translation>Tira: mover la columna a la izquierda</translation>
    </message>
    <message>
        <source>Strip: move column right</source>
        <translation>Tira: mover la columna a la derecha</translation>
    </message>
    <message>
        <source>Strip: first window</source>
        <translation>Tira: primera ventana</translation>
    </message>
    <message>
        <source>Strip: last window</source>
        <translation>Tira: última ventana</translation>
    </message>
    <message>
        <source>Show every shortcut</source>
        <translation>Mostrar todos los atajos</translation>
    </message>
    <message>
        <source>Leave the Scene (windows stay where they are)</source>
        <translation>Salir de la escena (las ventanas se quedan donde están)</translation>
    </message>
    <message>
        <source>sets of displays past %1</source>
        <translation>los conjuntos de pantallas por encima de %1</translation>
    </message>
    <message>
        <source>window places past %1 for one set of displays</source>
        <translation>las posiciones de ventana por encima de %1 en un conjunto de pantallas</translation>
    </message>
    <message>
        <source>files past %1</source>
        <translation>los archivos por encima de %1</translation>
    </message>
    <message>
        <source>browsers past %1</source>
        <translation>los navegadores por encima de %1</translation>
    </message>
    <message>
        <source>tabs past %1 for one browser</source>
        <translation>las pestañas por encima de %1 en un navegador</translation>
    </message>
    <message>
        <source>the note past %1 characters</source>
        <translation>la nota a partir de %1 caracteres</translation>
    </message>
    <message>
        <source>links past %1</source>
        <translation>los enlaces por encima de %1</translation>
    </message>
    <message>
        <source>Saved positions</source>
        <translation>Posiciones guardadas</translation>
    </message>
    <message>
        <source>%1 app</source>
        <translation>%1 aplicación</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <translation>%1 aplicaciones</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>dormida</translation>
    </message>
    <message>
        <source>Reopen Tidewell in %1?</source>
        <translation>¿Volver a abrir Tidewell en %1?</translation>
    </message>
    <message>
        <source>Reopen Tidewell in the desk&apos;s language?</source>
        <translation>¿Volver a abrir Tidewell en el idioma del escritorio?</translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t reopen. The language applies the next time it starts.</source>
        <translation>Tidewell no pudo volver a abrirse. El idioma se aplicará la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>Scene restored</source>
        <translation>Escena restaurada</translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation>No se pudieron colocar las ventanas</translation>
    </message>
    <message>
        <source>Scene arrival</source>
        <translation>Llegada a la escena</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Switch to %1?</source>
        <translation>¿Cambiar a %1?</translation>
    </message>
    <message>
        <source>It&apos;s time for this Scene.</source>
        <translation>Es la hora de esta escena.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>How auto-tile lays windows out.</source>
        <translation>Cómo coloca las ventanas el mosaico automático.</translation>
    </message>
    <message>
        <source>Which apps tile, and which are left alone.</source>
        <translation>Qué aplicaciones van en mosaico y cuáles se dejan tal cual.</translation>
    </message>
    <message>
        <source>Strip</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>How the scrolling strip moves.</source>
        <translation>Cómo se mueve la tira desplazable.</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Screen modes, borders and the mouse.</source>
        <translation>Modos de pantalla, bordes y ratón.</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambio de escena</translation>
    </message>
    <message>
        <source>What happens around a Scene switch.</source>
        <translation>Qué ocurre al cambiar de escena.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation>Principal arriba</translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation>Tres columnas</translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation>Cuatro columnas</translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation>Foco central</translation>
    </message>
    <message>
        <source>What it can do</source>
        <translation>Lo que puede hacer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Desk Setup</source>
        <translation>Preparar el escritorio</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>A window manager that follows EWMH runs</source>
        <translation>Hay un gestor de ventanas compatible con EWMH en marcha</translation>
    </message>
    <message>
        <source>Start openbox, xfwm4, KWin, Mutter or another EWMH window manager; without one Tidewell can&apos;t move any window.</source>
        <translation>Inicia openbox, xfwm4, KWin, Mutter u otro gestor de ventanas EWMH; sin uno, Tidewell no puede mover ninguna ventana.</translation>
    </message>
    <message>
        <source>A compositing manager runs</source>
        <translation>Hay un gestor de composición en marcha</translation>
    </message>
    <message>
        <source>Start picom or xcompmgr, or turn on your desktop&apos;s compositing; No peek and the border glow need one.</source>
        <translation>Inicia picom o xcompmgr, o activa la composición de tu escritorio; Antimirones y el resplandor del borde lo necesitan.</translation>
    </message>
    <message>
        <source>A tray holds Tidewell&apos;s icon</source>
        <translation>Un área de notificación muestra el icono de Tidewell</translation>
    </message>
    <message>
        <source>Add a system tray or status area to your panel, or Tidewell&apos;s icon has nowhere to show.</source>
        <translation>Añade un área de notificación o de estado a tu panel, o el icono de Tidewell no tendrá dónde mostrarse.</translation>
    </message>
    <message>
        <source>Desktop edge tiling is off</source>
        <translation>El mosaico en los bordes del escritorio está desactivado</translation>
    </message>
    <message>
        <source>Turn off tiling of windows dragged to a screen edge in your window manager&apos;s settings; it moves windows itself.</source>
        <translation>Desactiva en la configuración de tu gestor de ventanas el mosaico de las ventanas arrastradas a un borde de la pantalla; esa función mueve ventanas por su cuenta.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t quit.</source>
        <translation>%1 no se cerró.</translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation>Cambiar de escena</translation>
    </message>
    <message>
        <source>One key opens a Scene&apos;s apps, puts their windows back and hides the rest. Leave it and the windows stay where they are.</source>
        <translation>Una tecla abre las aplicaciones de una escena, devuelve sus ventanas a su sitio y oculta el resto. Sal de ella y las ventanas se quedan donde están.</translation>
    </message>
    <message>
        <source>When you move between kinds of work, like coding, writing and calls, and want the right apps and windows for each.</source>
        <translation>Cuando pasas de un tipo de trabajo a otro, como programar, escribir o hacer llamadas, y quieres las aplicaciones y ventanas adecuadas para cada uno.</translation>
    </message>
    <message>
        <source>Apps a Scene doesn&apos;t use are hidden, not quit.</source>
        <translation>Las aplicaciones que una escena no usa se ocultan, no se cierran.</translation>
    </message>
    <message>
        <source>A Scene can also open its browser tabs, files and a note. Set them in Settings → Scenes.</source>
        <translation>Una escena también puede abrir sus pestañas del navegador, archivos y una nota. Configúralos en Configuración → Escenas.</translation>
    </message>
    <message>
        <source>Hold to pick a Scene</source>
        <translation>Selector de escenas</translation>
    </message>
    <message>
        <source>Hold the keys to see every Scene, tap to move along, let go to switch. A quick tap goes back to the last one.</source>
        <translation>Mantén pulsadas las teclas para ver todas las escenas, pulsa para avanzar y suelta para cambiar. Una pulsación rápida vuelve a la anterior.</translation>
    </message>
    <message>
        <source>When you have more Scenes than keys you remember, or go back and forth between two.</source>
        <translation>Cuando tienes más escenas que teclas recuerdas, o vas y vienes entre dos.</translation>
    </message>
    <message>
        <source>Scenes come in their Settings → Scenes order. Drag them there to change it.</source>
        <translation>Las escenas aparecen en el orden de Configuración → Escenas. Arrástralas allí para cambiarlo.</translation>
    </message>
    <message>
        <source>Every window goes back to where it just was, up to ten steps.</source>
        <translation>Cada ventana vuelve a donde estaba justo antes, hasta diez pasos atrás.</translation>
    </message>
    <message>
        <source>When a switch or a layout put windows somewhere you didn&apos;t want them.</source>
        <translation>Cuando un cambio de escena o una disposición ha puesto ventanas donde no querías.</translation>
    </message>
    <message>
        <source>Press it again to go back one more step.</source>
        <translation>Púlsalo otra vez para retroceder un paso más.</translation>
    </message>
    <message>
        <source>Monitor memory</source>
        <translation>Memoria de monitores</translation>
    </message>
    <message>
        <source>Unplug a monitor and plug it back: every window returns to where it was.</source>
        <translation>Desconecta un monitor y vuelve a conectarlo: cada ventana regresa a donde estaba.</translation>
    </message>
    <message>
        <source>Nothing to press. Turn it off in Settings → General.</source>
        <translation>No hay que pulsar nada. Desactívala en Configuración → General.</translation>
    </message>
    <message>
        <source>Each set of displays is remembered on its own, so home and office keep their own layouts.</source>
        <translation>Cada conjunto de pantallas se recuerda por separado, así que casa y oficina conservan sus propias disposiciones.</translation>
    </message>
    <message>
        <source>Hidden and minimised windows, and windows on other desktops, are left as they are.</source>
        <translation>Las ventanas ocultas y minimizadas, y las de otros escritorios, se quedan como están.</translation>
    </message>
    <message>
        <source>Windows line up as columns that run off the screen. Move along them and nothing shrinks.</source>
        <translation>Las ventanas se alinean en columnas que siguen más allá de la pantalla. Desplázate por ellas y nada se encoge.</translation>
    </message>
    <message>
        <source>When many windows are open on one screen and you want each one full height and easy to read.</source>
        <translation>Cuando hay muchas ventanas abiertas en una pantalla y quieres cada una a toda altura y fácil de leer.</translation>
    </message>
    <message>
        <source>Each column keeps its own width. The width key steps through the widths set in Settings → Advanced → Strip.</source>
        <translation>Cada columna conserva su ancho. La tecla de ancho recorre los anchos definidos en Configuración → Avanzado → Tira.</translation>
    </message>
    <message>
        <source>Columns off the screen wait at its edge, so you can see what&apos;s next.</source>
        <translation>Las columnas fuera de la pantalla esperan en su borde, para que veas lo que viene.</translation>
    </message>
    <message>
        <source>Every shortcut</source>
        <translation>Todos los atajos</translation>
    </message>
    <message>
        <source>See all your shortcuts over any app, with the keys you&apos;ve set.</source>
        <translation>Consulta todos tus atajos sobre cualquier aplicación, con las teclas que hayas configurado.</translation>
    </message>
    <message>
        <source>Settings → Shortcuts lists them too.</source>
        <translation>Configuración → Atajos también los muestra.</translation>
    </message>
    <message>
        <source>When you forget a key, or want to see what you can do from where you are.</source>
        <translation>Cuando olvidas una tecla o quieres ver lo que puedes hacer desde donde estás.</translation>
    </message>
    <message>
        <source>It shows the keys you&apos;ve set, including any you changed.</source>
        <translation>Muestra las teclas que has configurado, incluidas las que hayas cambiado.</translation>
    </message>
    <message>
        <source>Windows arrange themselves as they open and close, in Grid, Columns, Rows or Main + side.</source>
        <translation>Las ventanas se organizan solas al abrirse y cerrarse, en Cuadrícula, Columnas, Filas o Principal.</translation>
    </message>
    <message>
        <source>When you want windows tidy without dragging them, with many of them on screen at once.</source>
        <translation>Cuando quieres las ventanas ordenadas sin arrastrarlas, con muchas en pantalla a la vez.</translation>
    </message>
    <message>
        <source>When you plug this computer into a monitor or dock, or a monitor sleeps and wakes.</source>
        <translation>Cuando conectas este ordenador a un monitor o a una base, o un monitor entra en reposo y se reactiva.</translation>
    </message>
    <message>
        <source>Press Esc to close it.</source>
        <translation>Pulsa Esc para cerrarla.</translation>
    </message>
    <message>
        <source>Drag one window onto another to swap them. Hold Shift while dragging for drop zones.</source>
        <translation>Arrastra una ventana sobre otra para intercambiarlas. Mantén Mayús al arrastrar para ver las zonas de destino.</translation>
    </message>
    <message>
        <source>In Main + side, the bigger and smaller keys change the main window&apos;s share.</source>
        <translation>En Principal, las teclas de agrandar y reducir cambian la proporción de la ventana principal.</translation>
    </message>
    <message>
        <source>Keep an app out of tiling with an app rule in Settings → Advanced → Apps.</source>
        <translation>Deja una aplicación fuera del mosaico con una regla en Configuración → Avanzado → Aplicaciones.</translation>
    </message>
    <message>
        <source>Stacks</source>
        <translation>Pilas</translation>
    </message>
    <message>
        <source>On a full screen, new windows wait behind a tile instead of shrinking the rest.</source>
        <translation>En una pantalla llena, las ventanas nuevas esperan detrás de una casilla en lugar de encoger las demás.</translation>
    </message>
    <message>
        <source>Rest on the handle above a window and pick from the hover bar.</source>
        <translation>Deja el puntero sobre el tirador de encima de una ventana y elige en la barra emergente.</translation>
    </message>
    <message>
        <source>When more windows are open than fit comfortably on the screen.</source>
        <translation>Cuando hay más ventanas abiertas de las que caben cómodamente en la pantalla.</translation>
    </message>
    <message>
        <source>Set how many windows fit on a screen in Settings → Advanced → Tiling.</source>
        <translation>Define cuántas ventanas caben en una pantalla en Configuración → Avanzado → Mosaico.</translation>
    </message>
    <message>
        <source>The keys bring the next window in the stack forward.</source>
        <translation>Las teclas traen al frente la siguiente ventana de la pila.</translation>
    </message>
    <message>
        <source>Rest the pointer on the handle above a tiled window for its stack and quick actions.</source>
        <translation>Deja el puntero sobre el tirador de encima de una ventana en mosaico para ver su pila y sus acciones rápidas.</translation>
    </message>
    <message>
        <source>Point at the top middle of the active window.</source>
        <translation>Señala el centro del borde superior de la ventana activa.</translation>
    </message>
    <message>
        <source>When you want to make a window the main one, float it or focus on it without remembering keys.</source>
        <translation>Cuando quieres hacer principal una ventana, hacerla flotar o concentrarte en ella sin recordar teclas.</translation>
    </message>
    <message>
        <source>It shows only on tiled windows.</source>
        <translation>Solo aparece en ventanas en mosaico.</translation>
    </message>
    <message>
        <source>Turn it off in Settings → Advanced → Tiling.</source>
        <translation>Desactívala en Configuración → Avanzado → Mosaico.</translation>
    </message>
    <message>
        <source>Focus mode</source>
        <translation>Modo concentración</translation>
    </message>
    <message>
        <source>One window fills the screen. Press again to put it back.</source>
        <translation>Una ventana ocupa toda la pantalla. Vuelve a pulsar para devolverla a su sitio.</translation>
    </message>
    <message>
        <source>When you need one thing on screen: writing, reading or a call.</source>
        <translation>Cuando necesitas una sola cosa en pantalla: escribir, leer o una llamada.</translation>
    </message>
    <message>
        <source>The other windows stay where they were and come back when you press again.</source>
        <translation>Las demás ventanas se quedan donde estaban y vuelven cuando pulsas otra vez.</translation>
    </message>
    <message>
        <source>No peek</source>
        <translation>Antimirones</translation>
    </message>
    <message>
        <source>When you work in public, like on a train or in a café, or share a desk.</source>
        <translation>Cuando trabajas en público, como en un tren o en una cafetería, o compartes mesa.</translation>
    </message>
    <message>
        <source>The window under the pointer stays sharp. Point at another to read it.</source>
        <translation>La ventana bajo el puntero se ve nítida. Señala otra para leerla.</translation>
    </message>
    <message>
        <source>Press again to turn it off.</source>
        <translation>Vuelve a pulsar para desactivarlo.</translation>
    </message>
    <message>
        <source>Clean Space</source>
        <translation>Espacio limpio</translation>
    </message>
    <message>
        <source>A plain background behind one window, for sharing or presenting.</source>
        <translation>Un fondo liso detrás de una ventana, para compartir o presentar.</translation>
    </message>
    <message>
        <source>When you share your screen or present, and the rest of your desk shouldn&apos;t be seen.</source>
        <translation>Cuando compartes la pantalla o presentas y no debe verse el resto de tu escritorio.</translation>
    </message>
    <message>
        <source>Press again to put the window back where it was.</source>
        <translation>Vuelve a pulsar para devolver la ventana a donde estaba.</translation>
    </message>
    <message>
        <source>Stash</source>
        <translation>Esconder</translation>
    </message>
    <message>
        <source>Tuck a window at the screen&apos;s edge. Point at the sliver to peek at it.</source>
        <translation>Esconde una ventana en el borde de la pantalla. Señala la franja que asoma para echarle un vistazo.</translation>
    </message>
    <message>
        <source>Only from the keys.</source>
        <translation>Solo con las teclas.</translation>
    </message>
    <message>
        <source>When you want a window close at hand, like a chat or music, without it taking up room.</source>
        <translation>Cuando quieres una ventana a mano, como un chat o la música, sin que ocupe espacio.</translation>
    </message>
    <message>
        <source>Point at the sliver at the screen&apos;s edge to peek. Move away and it tucks back.</source>
        <translation>Señala la franja del borde de la pantalla para echar un vistazo. Aparta el puntero y vuelve a esconderse.</translation>
    </message>
    <message>
        <source>Press the keys again with that window in front to bring it back.</source>
        <translation>Vuelve a pulsar las teclas con esa ventana delante para recuperarla.</translation>
    </message>
    <message>
        <source>Window switcher</source>
        <translation>Selector de ventanas</translation>
    </message>
    <message>
        <source>Hold the keys to see this Scene&apos;s windows on a map, and let go to raise one.</source>
        <translation>Mantén pulsadas las teclas para ver las ventanas de esta escena en un mapa y suelta para traer una al frente.</translation>
    </message>
    <message>
        <source>When a Scene has several windows and you want to jump to one by where it sits.</source>
        <translation>Cuando una escena tiene varias ventanas y quieres saltar a una por su posición.</translation>
    </message>
    <message>
        <source>Only this Scene&apos;s windows are shown.</source>
        <translation>Solo se muestran las ventanas de esta escena.</translation>
    </message>
    <message>
        <source>Keep holding and tap to move along. Let go to raise the one picked.</source>
        <translation>Sigue manteniéndolas y pulsa para avanzar. Suelta para traer al frente la elegida.</translation>
    </message>
    <message>
        <source>Move between displays</source>
        <translation>Mover entre pantallas</translation>
    </message>
    <message>
        <source>Send a window to the next display. It keeps its place on the new screen.</source>
        <translation>Envía una ventana a la pantalla siguiente. Conserva su posición en la nueva pantalla.</translation>
    </message>
    <message>
        <source>Drag it to the other screen.</source>
        <translation>Arrástrala a la otra pantalla.</translation>
    </message>
    <message>
        <source>When you have more than one display and want a window on the other one quickly.</source>
        <translation>Cuando tienes más de una pantalla y quieres llevar rápido una ventana a la otra.</translation>
    </message>
    <message>
        <source>The window keeps its place and size on the new screen.</source>
        <translation>La ventana conserva su posición y tamaño en la nueva pantalla.</translation>
    </message>
    <message>
        <source>Preview: %1 windows in %2</source>
        <translation>Vista previa: %1 ventanas en %2</translation>
    </message>
    <message>
        <source>Scene picker</source>
        <translation>Selector de escenas</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Scene switch</source>
        <translation>Cambio de escena</translation>
    </message>
    <message>
        <source>Opening the Scene</source>
        <translation>Abriendo la escena</translation>
    </message>
    <message>
        <source>Window picker</source>
        <translation>Selector de ventanas</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
    <message>
        <source>they would take %1, more than the %2 Tidewell can read back, so nothing was changed. Remove some Scenes or saved window places first.</source>
        <translation>ocuparían %1, más de los %2 que Tidewell puede volver a leer, así que no se ha cambiado nada. Quite primero algunas escenas o posiciones de ventanas guardadas.</translation>
    </message>
    <message>
        <source>Dim the screens while a Scene opens</source>
        <translation>Oscurecer las pantallas mientras se abre una escena</translation>
    </message>
    <message>
        <source>Swipe the strip on the touchpad</source>
        <translation>Deslizar la tira en el panel táctil</translation>
    </message>
    <message>
        <source>One thing to try at a time, in the tray panel.</source>
        <translation>Una cosa para probar cada vez, en el panel de la bandeja.</translation>
    </message>
    <message>
        <source>Dim windows behind the one you&apos;re in</source>
        <translation>Oscurecer las ventanas detrás de la que usas</translation>
    </message>
    <message>
        <source>These %1 tabs won&apos;t reopen when the Scene wakes: %2.</source>
        <translation>Estas pestañas de %1 no se volverán a abrir cuando la escena despierte: %2.</translation>
    </message>
    <message>
        <source>No peek: dim every other window</source>
        <translation>Sin miradas: oscurecer las demás ventanas</translation>
    </message>
    <message>
        <source>Open Tidewell from its tray icon to retry.</source>
        <translation>Abre Tidewell desde su icono en la bandeja del sistema para reintentarlo.</translation>
    </message>
    <message>
        <source>Click Tidewell&apos;s tray icon, open Scenes and choose one. Click the Scene that&apos;s on, or Stop, to leave it.</source>
        <translation>Haz clic en el icono de Tidewell en la bandeja del sistema, abre Escenas y elige una. Haz clic en la escena activa, o en Detener, para salir de ella.</translation>
    </message>
    <message>
        <source>The tray panel shows the same Scenes.</source>
        <translation>El panel de la bandeja muestra las mismas escenas.</translation>
    </message>
    <message>
        <source>Click Undo in the tray panel.</source>
        <translation>Haz clic en Deshacer en el panel de la bandeja.</translation>
    </message>
    <message>
        <source>Open Scrolling strip in the tray panel and turn it on, or choose Scrolling strip when you make a Scene. Swipe it with three or four fingers once that is on, on the same page.</source>
        <translation>Abre Tira desplazable en el panel de la bandeja y actívala, o elige Tira desplazable al crear una escena. Una vez activada, deslízala con tres o cuatro dedos, en la misma página.</translation>
    </message>
    <message>
        <source>Open Auto-tile in the tray panel, then drag one window onto another to swap them.</source>
        <translation>Abre Mosaico automático en el panel de la bandeja y arrastra una ventana sobre otra para intercambiarlas.</translation>
    </message>
    <message>
        <source>Open Focus in the tray panel, or choose Focus on the hover bar.</source>
        <translation>Abre Concentración en el panel de la bandeja, o elige Concentración en la barra flotante.</translation>
    </message>
    <message>
        <source>Every window but the one you point at darkens, so nobody reads over your shoulder.</source>
        <translation>Todas las ventanas salvo la que señalas se oscurecen, para que nadie lea por encima de tu hombro.</translation>
    </message>
    <message>
        <source>Open Focus in the tray panel.</source>
        <translation>Abre Concentración en el panel de la bandeja.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrapanorámica</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Laptop</source>
        <translation>Portátil</translation>
    </message>
    <message>
        <source>Top, 32 pt</source>
        <translation>Arriba, 32 pt</translation>
    </message>
    <message>
        <source>Bottom, 32 pt</source>
        <translation>Abajo, 32 pt</translation>
    </message>
    <message>
        <source>Left, 32 pt</source>
        <translation>Izquierda, 32 pt</translation>
    </message>
    <message>
        <source>Right, 32 pt</source>
        <translation>Derecha, 32 pt</translation>
    </message>
    <message>
        <source>Tile Windows Here</source>
        <translation>Poner ventanas en mosaico aquí</translation>
    </message>
    <message>
        <source>Detect (</source>
        <translation>Detectar (</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Same as Layout menu</source>
        <translation>Igual que el menú Disposición</translation>
    </message>
    <message>
        <source>Same as every screen</source>
        <translation>Igual que en todas las pantallas</translation>
    </message>
    <message>
        <source>Keep Edge Free</source>
        <translation>Dejar un borde libre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Virtual Screens</source>
        <translation>Pantallas virtuales</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Max Window Width</source>
        <translation>Ancho máximo de ventana</translation>
    </message>
    <message>
        <source>Display </source>
        <translation>Pantalla </translation>
    </message>
    <message>
        <source>Hold Shift while dragging for drop zones</source>
        <translation>Mantén Mayús al arrastrar para ver las zonas de destino</translation>
    </message>
    <message>
        <source>Layout: </source>
        <translation>Disposición: </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Rule for </source>
        <translation>Regla para </translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotar</translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation>Dejar tal cual</translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation>Mantener en este sitio</translation>
    </message>
    <message>
        <source>Move window to next display: </source>
        <translation>Mover la ventana a la pantalla siguiente: </translation>
    </message>
    <message>
        <source>Move window to previous display: </source>
        <translation>Mover la ventana a la pantalla anterior: </translation>
    </message>
    <message>
        <source>Move window to next display: no key</source>
        <translation>Mover la ventana a la pantalla siguiente: sin tecla</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Quits its apps to free memory; tabs are saved first. Switching to it wakes it.</source>
        <translation>Cierra sus aplicaciones para liberar memoria; antes guarda las pestañas. Al cambiar a ella, se despierta.</translation>
    </message>
    <message>
        <source>Sleep Scene</source>
        <translation>Dormir la escena</translation>
    </message>
    <message>
        <source>Quit Tidewell</source>
        <translation>Salir de Tidewell</translation>
    </message>
    <message>
        <source> is the current Scene; switch away first.</source>
        <translation> es la escena actual; cambia antes a otra.</translation>
    </message>
    <message>
        <source> is being switched to; put it to sleep after the switch.</source>
        <translation> se está abriendo ahora; duérmela cuando termine el cambio.</translation>
    </message>
    <message>
        <source>%1 kept running so no tabs are lost.</source>
        <translation>%1 sigue abierto para no perder pestañas.</translation>
    </message>
    <message>
        <source>This Scene can&apos;t be added right now.</source>
        <translation>Ahora no se puede añadir esta escena.</translation>
    </message>
    <message>
        <source>Tidewell couldn&apos;t read your Scenes, so it isn&apos;t changing them.</source>
        <translation>Tidewell no pudo leer tus escenas, así que no las modifica.</translation>
    </message>
    <message>
        <source>That Scene is from a newer Tidewell.</source>
        <translation>Esa escena es de un Tidewell más reciente.</translation>
    </message>
    <message>
        <source>Update Tidewell to import it.</source>
        <translation>Actualiza Tidewell para importarla.</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Tidewell Scene.</source>
        <translation>Ese archivo no es una escena de Tidewell.</translation>
    </message>
    <message>
        <source>That Scene is too large to add.</source>
        <translation>Esta escena es demasiado grande para añadirla.</translation>
    </message>
    <message>
        <source>It would take %1 in your Scenes; one Scene may take at most %2.</source>
        <translation>Ocuparía %1 en sus escenas; una escena puede ocupar como máximo %2.</translation>
    </message>
    <message>
        <source>This Scene couldn&apos;t be saved.</source>
        <translation>No se pudo guardar esta escena.</translation>
    </message>
    <message>
        <source>Check that Tidewell can write its Scenes, then try again.</source>
        <translation>Comprueba que Tidewell puede escribir sus escenas y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source> is now one of your Scenes.</source>
        <translation> ya es una de tus escenas.</translation>
    </message>
    <message>
        <source>It held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation>Contenía más de lo que guarda una escena, así que Tidewell omitió %1.</translation>
    </message>
    <message>
        <source>Its switch times and the Shortcuts it ran on switching and leaving were left out; set them again in the Scene editor if you want them.</source>
        <translation>Se omitieron sus horas de cambio y los atajos de Shortcuts que ejecutaba al entrar y al salir; vuelve a configurarlos en el editor de escenas si los quieres.</translation>
    </message>
    <message>
        <source>Switch to Scene %1</source>
        <translation>Cambiar a la escena %1</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Gestiones</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Presenting</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Mitad</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <source>Two-thirds</source>
        <translation>Dos tercios</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Display %1, %2 × %3</source>
        <translation>Pantalla %1, %2 × %3</translation>
    </message>
    <message>
        <source>A display not connected now</source>
        <translation>Una pantalla no conectada ahora</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>A device not connected now</source>
        <translation>Un dispositivo no conectado ahora</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (no instalado)</translation>
    </message>
    <message>
        <source>None saved</source>
        <translation>Ninguna guardada</translation>
    </message>
    <message>
        <source> tab</source>
        <translation> pestaña</translation>
    </message>
    <message>
        <source> tabs</source>
        <translation> pestañas</translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation>Importar escena</translation>
    </message>
    <message>
        <source>Tidewell Scenes (*.tidewell *.json);;All files (*)</source>
        <translation>Escenas de Tidewell (*.tidewell *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Scene</source>
        <translation>Exportar escena</translation>
    </message>
    <message>
        <source>Add Files or Folders</source>
        <translation>Añadir archivos o carpetas</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.webp *.gif *.bmp *.svg *.jxl)</translation>
    </message>
    <message>
        <source>Choose the Project Folder</source>
        <translation>Elegir la carpeta del proyecto</translation>
    </message>
    <message>
        <source>switch at %1</source>
        <translation>cambio a las %1</translation>
    </message>
    <message>
        <source> (wait for a pause)</source>
        <translation> (esperar una pausa)</translation>
    </message>
    <message>
        <source> (ask first)</source>
        <translation> (preguntar antes)</translation>
    </message>
    <message>
        <source>run “%1” on switching</source>
        <translation>ejecutar «%1» al entrar</translation>
    </message>
    <message>
        <source>run “%1” on leaving</source>
        <translation>ejecutar «%1» al salir</translation>
    </message>
    <message>
        <source>Left out when this Scene was imported, so nothing runs by itself: %1. Set them again here if you want them.</source>
        <translation>Se omitieron al importar esta escena, así que nada se ejecuta por sí solo: %1. Vuelve a configurarlos aquí si los quieres.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Start Tidewell when you log in</source>
        <translation>Iniciar Tidewell al iniciar sesión</translation>
    </message>
    <message>
        <source>The animation on each switch</source>
        <translation>La animación de cada cambio de escena</translation>
    </message>
    <message>
        <source>A taskbar entry as well as the tray icon</source>
        <translation>Una entrada en la barra de tareas además del icono del área de notificación</translation>
    </message>
    <message>
        <source>Tidewell in light or dark mode, or the same as the desk</source>
        <translation>Tidewell en modo claro u oscuro, o igual que el escritorio</translation>
    </message>
    <message>
        <source>Where the strip keeps the window you&apos;re in</source>
        <translation>Dónde deja la tira la ventana en la que estás</translation>
    </message>
    <message>
        <source>The Advanced page and extra menus</source>
        <translation>La página Avanzado y menús adicionales</translation>
    </message>
    <message>
        <source>Copy Diagnostics</source>
        <translation>Copiar diagnóstico</translation>
    </message>
    <message>
        <source>The support log</source>
        <translation>El registro para el soporte</translation>
    </message>
    <message>
        <source>Capture Current Desk</source>
        <translation>Capturar el escritorio actual</translation>
    </message>
    <message>
        <source>Save the open windows into a Scene</source>
        <translation>Guardar las ventanas abiertas en una escena</translation>
    </message>
    <message>
        <source>Export or import a Scene</source>
        <translation>Exportar o importar una escena</translation>
    </message>
    <message>
        <source>A .tidewell file</source>
        <translation>Un archivo .tidewell</translation>
    </message>
    <message>
        <source>Change Scene when a monitor connects</source>
        <translation>Cambiar de escena al conectar un monitor</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Switch Scenes with a Focus, or turn one on</source>
        <translation>Cambiar de escena con un modo de concentración, o activar uno</translation>
    </message>
    <message>
        <source>Light or dark mode with a Scene</source>
        <translation>Modo claro u oscuro con una escena</translation>
    </message>
    <message>
        <source>The desk turns light or dark as the Scene switches</source>
        <translation>El escritorio pasa a claro u oscuro al cambiar de escena</translation>
    </message>
    <message>
        <source>Sound with a Scene</source>
        <translation>Sonido con una escena</translation>
    </message>
    <message>
        <source>Its own speakers and microphone</source>
        <translation>Sus propios altavoces y micrófono</translation>
    </message>
    <message>
        <source>Change a shortcut</source>
        <translation>Cambiar un atajo</translation>
    </message>
    <message>
        <source>Click it and press new keys</source>
        <translation>Haz clic en él y pulsa las nuevas teclas</translation>
    </message>
    <message>
        <source>Ctrl+Alt, Alt+Super or Ctrl+Shift</source>
        <translation>Ctrl+Alt, Alt+Súper o Ctrl+Mayús</translation>
    </message>
    <message>
        <source>Use Vim keys</source>
        <translation>Usar teclas de Vim</translation>
    </message>
    <message>
        <source>H, J, K and L on the strip</source>
        <translation>H, J, K y L en la tira</translation>
    </message>
    <message>
        <source>Import from Rectangle</source>
        <translation>Importar de Rectangle</translation>
    </message>
    <message>
        <source>Bring your shortcuts across</source>
        <translation>Trae tus atajos</translation>
    </message>
    <message>
        <source>Check the desk&apos;s settings</source>
        <translation>Comprobar la configuración del escritorio</translation>
    </message>
    <message>
        <source>Windows arrange themselves</source>
        <translation>Las ventanas se colocan solas</translation>
    </message>
    <message>
        <source>Past this, new windows stack</source>
        <translation>A partir de aquí, las ventanas nuevas se apilan</translation>
    </message>
    <message>
        <source>App rules</source>
        <translation>Reglas de aplicaciones</translation>
    </message>
    <message>
        <source>Float, Leave Alone or Keep in This Spot</source>
        <translation>Flotar, Dejar tal cual o Mantener en este sitio</translation>
    </message>
    <message>
        <source>Left alone by default</source>
        <translation>Dejadas tal cual de forma predeterminada</translation>
    </message>
    <message>
        <source>Apps that float, and Tile Anyway</source>
        <translation>Aplicaciones que flotan, y Poner en mosaico igualmente</translation>
    </message>
    <message>
        <source>Gap between windows</source>
        <translation>Separación entre ventanas</translation>
    </message>
    <message>
        <source>Space between tiles</source>
        <translation>Espacio entre las casillas del mosaico</translation>
    </message>
    <message>
        <source>Strip animation and column widths</source>
        <translation>Animación de la tira y anchos de columna</translation>
    </message>
    <message>
        <source>How the scrolling strip moves, and swiping it</source>
        <translation>Cómo se mueve la tira desplazable, y cómo deslizarla</translation>
    </message>
    <message>
        <source>Highlight the active window</source>
        <translation>Resaltar la ventana activa</translation>
    </message>
    <message>
        <source>Raise the window under the pointer</source>
        <translation>Traer al frente la ventana bajo el puntero</translation>
    </message>
    <message>
        <source>Quick actions above a window</source>
        <translation>Acciones rápidas encima de una ventana</translation>
    </message>
    <message>
        <source>Time saved, on this computer only</source>
        <translation>Tiempo ahorrado, solo en este ordenador</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>What Tidewell reads and sends</source>
        <translation>Qué lee y qué envía Tidewell</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Escribir al soporte</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>This version&apos;s changes</source>
        <translation>Los cambios de esta versión</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Versión %1 (%2)</translation>
    </message>
    <message>
        <source>Under 1 min</source>
        <translation>Menos de 1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 uses %2 for %3.</source>
        <translation>%1 usa %2 para %3.</translation>
    </message>
    <message>
        <source>Imported %1 shortcut</source>
        <translation>Se importó %1 atajo</translation>
    </message>
    <message>
        <source>Imported %1 shortcuts</source>
        <translation>Se importaron %1 atajos</translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) has no Tidewell action, so it was left out.</source>
        <translation>%1 de los de Rectangle (mitades, tercios y similares) no tiene acción en Tidewell, así que se omitió.</translation>
    </message>
    <message>
        <source>%1 of Rectangle&apos;s (halves, thirds and the like) have no Tidewell action, so they were left out.</source>
        <translation>%1 de los de Rectangle (mitades, tercios y similares) no tienen acción en Tidewell, así que se omitieron.</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Maletín</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Paintbrush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>zooming the screen</source>
        <translation>ampliar la pantalla</translation>
    </message>
    <message>
        <source>The language of Tidewell&apos;s windows, panels and menus.</source>
        <translation>El idioma de las ventanas, los paneles y los menús de Tidewell.</translation>
    </message>
    <message>
        <source>Capture also saves the open tabs of Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi and Opera. They reopen when switching launches that browser. Other browsers open without their tabs.</source>
        <translation>Capturar también guarda las pestañas abiertas de Firefox, LibreWolf, Chrome, Chromium, Brave, Edge, Vivaldi y Opera. Se vuelven a abrir cuando el cambio de escena inicia ese navegador. Los demás navegadores se abren sin sus pestañas.</translation>
    </message>
    <message>
        <source>The session is an X11 session</source>
        <translation>La sesión es una sesión X11</translation>
    </message>
    <message>
        <source>Tidewell manages X11 windows; in a Wayland session only programs running through XWayland are seen. Log in to an X11 session to manage every window.</source>
        <translation>Tidewell gestiona ventanas X11; en una sesión Wayland solo se ven los programas que se ejecutan a través de XWayland. Inicia sesión en una sesión X11 para gestionar todas las ventanas.</translation>
    </message>
</context>
<context>
    <name>TryStep</name>
    <message>
        <source>Move a few windows around or hide an app. Go ahead, it&apos;s safe.</source>
        <translation>Mueve algunas ventanas u oculta una aplicación. Adelante, no pasa nada.</translation>
    </message>
    <message>
        <source>Switch to %1. Everything goes back to how you saved it.</source>
        <translation>Cambia a %1. Todo vuelve a como lo guardaste.</translation>
    </message>
    <message>
        <source>Undo it if you like, and the windows return to where they just were.</source>
        <translation>Deshazlo si quieres, y las ventanas vuelven a donde estaban justo antes.</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Cambiar a %1</translation>
    </message>
    <message>
        <source>Undo the Switch</source>
        <translation>Deshacer el cambio</translation>
    </message>
    <message>
        <source>Next time, press</source>
        <translation>La próxima vez, pulsa</translation>
    </message>
    <message>
        <source>or pick it from the tray icon.</source>
        <translation>o elígela desde el icono de la bandeja del sistema.</translation>
    </message>
</context>
<context>
    <name>WindowPickerView</name>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
</context>
<context>
    <name>tidewell</name>
    <message>
        <source>Window manager of Scenes and auto-tiling, for X11.</source>
        <translation>Gestor de ventanas con escenas y mosaico automático, para X11.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>The X display to manage.</source>
        <translation>El display X que gestionar.</translation>
    </message>
    <message>
        <source>Turn auto-tiling on; it stays on (stored) until turned off.</source>
        <translation>Activa el mosaico automático; sigue activado (se guarda) hasta que se desactive.</translation>
    </message>
    <message>
        <source>Turn auto-tiling off; it stays off (stored) until turned on.</source>
        <translation>Desactiva el mosaico automático; sigue desactivado (se guarda) hasta que se active.</translation>
    </message>
    <message>
        <source>Turn the scrolling strip on at start.</source>
        <translation>Activa la tira desplazable al inicio.</translation>
    </message>
    <message>
        <source>Wait for the copy with this process id to end (a relaunch).</source>
        <translation>Espera a que termine la instancia con este identificador de proceso (un reinicio).</translation>
    </message>
    <message>
        <source>Open the New Scene window at start.</source>
        <translation>Abre la ventana Nueva escena al inicio.</translation>
    </message>
    <message>
        <source>A tidewell:// link or a Scene file, handed to the running copy.</source>
        <translation>Un enlace tidewell:// o un archivo de escena, que se pasa a la instancia en ejecución.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
    <message>
        <source>--auto-tile and --no-auto-tile cannot both be given.</source>
        <translation>No se pueden indicar --auto-tile y --no-auto-tile a la vez.</translation>
    </message>
    <message>
        <source>--after needs a process id.</source>
        <translation>--after necesita un identificador de proceso.</translation>
    </message>
    <message>
        <source>Cannot connect to the X display &quot;%1&quot;.</source>
        <translation>No se puede conectar al display X «%1».</translation>
    </message>
    <message>
        <source>The X display &quot;%1&quot; has no such screen.</source>
        <translation>El display X «%1» no tiene esa pantalla.</translation>
    </message>
    <message>
        <source>The connection to the X display &quot;%1&quot; broke.</source>
        <translation>Se cortó la conexión con el display X «%1».</translation>
    </message>
    <message>
        <source>No EWMH window manager runs on the X display &quot;%1&quot; (start one such as openbox, xfwm4, KWin or Mutter first).</source>
        <translation>No hay ningún gestor de ventanas EWMH en el display X «%1» (inicia antes uno como openbox, xfwm4, KWin o Mutter).</translation>
    </message>
</context>
<context>
    <name>tw::AboutPage</name>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>A faster start: tidy your desk in one click, with Undo beside it.</source>
        <translation>Un comienzo más rápido: ordena tu escritorio con un clic, con Deshacer al lado.</translation>
    </message>
    <message>
        <source>See every shortcut over any app, and choose the keys they start with.</source>
        <translation>Consulta todos los atajos sobre cualquier aplicación y elige las teclas por las que empiezan.</translation>
    </message>
    <message>
        <source>Settings has search and a page showing everything Tidewell can do.</source>
        <translation>La configuración tiene búsqueda y una página con todo lo que Tidewell puede hacer.</translation>
    </message>
    <message>
        <source>Auto-tile can stack windows past a limit you choose, with a hover bar above each window.</source>
        <translation>El mosaico automático puede apilar las ventanas a partir del límite que elijas, con una barra emergente encima de cada ventana.</translation>
    </message>
</context>
<context>
    <name>tw::AdvancedPage</name>
    <message>
        <source>As many as the layout holds</source>
        <translation>Tantas como quepan en la disposición</translation>
    </message>
    <message>
        <source>The desktop&apos;s own edge tiling is on, so the desktop snaps at screen edges; Tidewell snaps only at virtual screen edges. Turn it off in Desk Setup to use Tidewell&apos;s everywhere.</source>
        <translation>El mosaico en los bordes propio del escritorio está activado, así que el escritorio ajusta las ventanas en los bordes de la pantalla; Tidewell solo las ajusta en los bordes de las pantallas virtuales. Desactívalo en Preparar el escritorio para usar el de Tidewell en todas partes.</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Flotar</translation>
    </message>
    <message>
        <source>Leave Alone</source>
        <translation>Dejar tal cual</translation>
    </message>
    <message>
        <source>Keep in This Spot</source>
        <translation>Mantener en este sitio</translation>
    </message>
    <message>
        <source>Use numbers from 10 to 100, separated by commas. The widths stay %1.</source>
        <translation>Usa números del 10 al 100, separados por comas. Los anchos siguen siendo %1.</translation>
    </message>
</context>
<context>
    <name>tw::Borders</name>
    <message>
        <source>The glow needs a compositing manager, and none is running on this desk, so the focused window gets a plain border instead. Start one (picom or xcompmgr, for example) to see the glow.</source>
        <translation>El resplandor necesita un gestor de composición y no hay ninguno en marcha en este escritorio, así que la ventana enfocada recibe un borde sencillo. Inicia uno (por ejemplo, picom o xcompmgr) para ver el resplandor.</translation>
    </message>
</context>
<context>
    <name>tw::Controls</name>
    <message>
        <source>Shortcuts without Control, Alt or Super are not used and are kept in the settings file as they are: %1.</source>
        <translation>Los atajos sin Control, Alt o Súper no se usan y se conservan tal cual en el archivo de configuración: %1.</translation>
    </message>
</context>
<context>
    <name>tw::Dimmer</name>
    <message>
        <source>No peek needs a compositing manager, and none is running on this desk, so the screen is left as it is. Start one (picom or xcompmgr, for example) to use it.</source>
        <translation>Antimirones necesita un gestor de composición y no hay ninguno en marcha en este escritorio, así que la pantalla se queda como está. Inicia uno (por ejemplo, picom o xcompmgr) para usarlo.</translation>
    </message>
</context>
<context>
    <name>tw::DisplayMemory</name>
    <message>
        <source>Displays changed, but 1 window didn&apos;t go back.</source>
        <translation>Las pantallas cambiaron, pero 1 ventana no volvió a su sitio.</translation>
    </message>
    <message>
        <source>Displays changed, but %1 windows didn&apos;t go back.</source>
        <translation>Las pantallas cambiaron, pero %1 ventanas no volvieron a su sitio.</translation>
    </message>
</context>
<context>
    <name>tw::EditAppsSheet</name>
    <message>
        <source>Apps in %1</source>
        <translation>Aplicaciones de %1</translation>
    </message>
</context>
<context>
    <name>tw::FinishStep</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>tw::FirstSceneStep</name>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>No windows on screen yet. Open a few apps, then capture.</source>
        <translation>Aún no hay ventanas en pantalla. Abre algunas aplicaciones y luego captura.</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Las escenas son de solo lectura.</translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved.</source>
        <translation>No se pudieron guardar las escenas.</translation>
    </message>
</context>
<context>
    <name>tw::GeneralPage</name>
    <message>
        <source> is also arranging windows. Quit it or turn off its shortcuts and snapping, </source>
        <translation> también está organizando ventanas. Ciérralo o desactiva sus atajos y su ajuste a los bordes, </translation>
    </message>
    <message>
        <source>or the two may move the same windows.</source>
        <translation>o los dos podrían mover las mismas ventanas.</translation>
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
        <translation>No se guardaron las pestañas de %1. Permite Tidewell en Privacidad y seguridad → Automatización y vuelve a capturar.</translation>
    </message>
    <message>
        <source>%1 · Window positions saved: %2</source>
        <translation>%1 · Posiciones de ventanas guardadas: %2</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Las escenas son de solo lectura.</translation>
    </message>
    <message>
        <source>Name it to continue</source>
        <translation>Ponle un nombre para continuar</translation>
    </message>
    <message>
        <source>None of its apps are on this computer. Pick your own.</source>
        <translation>Ninguna de sus aplicaciones está en este ordenador. Elige las tuyas.</translation>
    </message>
    <message>
        <source>Pick at least one app</source>
        <translation>Elige al menos una aplicación</translation>
    </message>
    <message>
        <source>Scene saved: %1</source>
        <translation>Escena guardada: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n window from %1, exactly where they are now.</source>
        <translation>
            <numerusform>%n ventana de %1, justo donde está ahora.</numerusform>
            <numerusform>%n ventanas de %1, justo donde están ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n windows from %1, exactly where they are now.</source>
        <translation>
            <numerusform>%n ventana de %1, justo donde está ahora.</numerusform>
            <numerusform>%n ventanas de %1, justo donde están ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n app</source>
        <translation>
            <numerusform>%n aplicación</numerusform>
            <numerusform>%n aplicaciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n apps</source>
        <translation>
            <numerusform>%n aplicación</numerusform>
            <numerusform>%n aplicaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Main display, %1 × %2</source>
        <translation>Pantalla principal, %1 × %2</translation>
    </message>
    <message>
        <source>Second display, %1 × %2</source>
        <translation>Pantalla secundaria, %1 × %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
</context>
<context>
    <name>tw::NewSceneWindow</name>
    <message>
        <source>New Scene</source>
        <translation>Nueva escena</translation>
    </message>
</context>
<context>
    <name>tw::OnboardingView</name>
    <message>
        <source>Allow access</source>
        <translation>Permitir acceso</translation>
    </message>
    <message>
        <source>First Scene</source>
        <translation>Primera escena</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Pruébalo</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Make it yours</source>
        <translation>Hazlo tuyo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Allow Accessibility</source>
        <translation>Permitir accesibilidad</translation>
    </message>
    <message>
        <source>Make your first Scene</source>
        <translation>Crea tu primera escena</translation>
    </message>
    <message>
        <source>The moves you&apos;ll use</source>
        <translation>Lo que vas a usar</translation>
    </message>
    <message>
        <source>For the right moment</source>
        <translation>Para el momento justo</translation>
    </message>
    <message>
        <source>You&apos;re set</source>
        <translation>Todo listo</translation>
    </message>
</context>
<context>
    <name>tw::OnboardingWindow</name>
    <message>
        <source>Welcome to Tidewell</source>
        <translation>Te damos la bienvenida a Tidewell</translation>
    </message>
</context>
<context>
    <name>tw::PanelModel</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
    <message>
        <source>Strip is on</source>
        <translation>Tira activada</translation>
    </message>
    <message>
        <source>Auto-tile is on</source>
        <translation>Mosaico automático activado</translation>
    </message>
    <message>
        <source>Focus mode is on</source>
        <translation>Modo concentración activado</translation>
    </message>
    <message>
        <source>Clean Space is on</source>
        <translation>Espacio limpio activado</translation>
    </message>
    <message>
        <source>No peek is on</source>
        <translation>Antimirones activado</translation>
    </message>
    <message>
        <source>Nothing on</source>
        <translation>Nada activado</translation>
    </message>
    <message>
        <source>Leave the Scene: windows stay where they are</source>
        <translation>Salir de la escena: las ventanas se quedan donde están</translation>
    </message>
    <message>
        <source>Turn it off: windows stay where they are</source>
        <translation>Desactivar: las ventanas se quedan donde están</translation>
    </message>
    <message>
        <source>Tidewell moves nothing until setup is finished</source>
        <translation>Tidewell no mueve nada hasta terminar la configuración</translation>
    </message>
    <message>
        <source>Finish Setting Up…</source>
        <translation>Terminar la configuración…</translation>
    </message>
    <message>
        <source>%1 is also arranging windows</source>
        <translation>%1 también está organizando ventanas</translation>
    </message>
    <message>
        <source>%1 is taken by the window manager; pick another key.</source>
        <translation>%1 lo usa el gestor de ventanas; elige otra tecla.</translation>
    </message>
    <message>
        <source>%1 is taken by another app; pick another key.</source>
        <translation>%1 lo usa otra aplicación; elige otra tecla.</translation>
    </message>
    <message>
        <source>%1 are taken by the window manager; pick other keys.</source>
        <translation>%1 los usa el gestor de ventanas; elige otras teclas.</translation>
    </message>
    <message>
        <source>%1 are taken by other apps; pick other keys.</source>
        <translation>%1 los usan otras aplicaciones; elige otras teclas.</translation>
    </message>
    <message>
        <source>Open Shortcuts…</source>
        <translation>Abrir los atajos…</translation>
    </message>
    <message>
        <source>Window arrangement failed</source>
        <translation>No se pudieron colocar las ventanas</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Tidewell %1 is ready to install.</source>
        <translation>Tidewell %1 está listo para instalarse.</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Review update</source>
        <translation>Revisar la actualización</translation>
    </message>
    <message>
        <source>Make a second Scene</source>
        <translation>Crea una segunda escena</translation>
    </message>
    <message>
        <source>Switching needs somewhere to go. Open the apps for another task, place them and save them.</source>
        <translation>Para cambiar hace falta un destino. Abre las aplicaciones de otra tarea, colócalas y guárdalas.</translation>
    </message>
    <message>
        <source>Switch Scenes</source>
        <translation>Cambiar de escena</translation>
    </message>
    <message>
        <source>Open Scenes below and choose one.</source>
        <translation>Abre Escenas aquí abajo y elige una.</translation>
    </message>
    <message>
        <source>Press %1, or open Scenes below and choose one.</source>
        <translation>Pulsa %1, o abre Escenas aquí abajo y elige una.</translation>
    </message>
    <message>
        <source>Move a window, then switch away</source>
        <translation>Mueve una ventana y cambia a otra escena</translation>
    </message>
    <message>
        <source>Scenes keep your changes when you leave. Come back and the window is where you put it.</source>
        <translation>Las escenas guardan tus cambios al salir. Vuelve y la ventana estará donde la pusiste.</translation>
    </message>
    <message>
        <source>Undo a switch</source>
        <translation>Deshaz un cambio</translation>
    </message>
    <message>
        <source>Choose Undo in this panel right after a switch and every window goes back.</source>
        <translation>Elige Deshacer en este panel justo después de un cambio y cada ventana vuelve a su sitio.</translation>
    </message>
    <message>
        <source>Press %1 right after a switch and every window goes back.</source>
        <translation>Pulsa %1 justo después de un cambio y cada ventana vuelve a su sitio.</translation>
    </message>
    <message>
        <source>Plug in a monitor</source>
        <translation>Conecta un monitor</translation>
    </message>
    <message>
        <source>Your windows go back to where they were on it. No monitor to hand? Skip this one.</source>
        <translation>Tus ventanas vuelven a donde estaban en él. ¿No tienes un monitor a mano? Omite este paso.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 de %2 hechos</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Todo hecho</translation>
    </message>
    <message>
        <source>You know your way around now. Everything else is in Settings.</source>
        <translation>Ya te manejas bien. Todo lo demás está en Configuración.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Main + side</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Main on top</source>
        <translation>Principal arriba</translation>
    </message>
    <message>
        <source>Three columns</source>
        <translation>Tres columnas</translation>
    </message>
    <message>
        <source>Four columns</source>
        <translation>Cuatro columnas</translation>
    </message>
    <message>
        <source>Centre focus</source>
        <translation>Foco central</translation>
    </message>
    <message>
        <source>Don&apos;t tile %1</source>
        <translation>No poner %1 en mosaico</translation>
    </message>
    <message>
        <source>On. Click to put the window back.</source>
        <translation>Activado. Haz clic para devolver la ventana a su sitio.</translation>
    </message>
    <message>
        <source>Undo Layout</source>
        <translation>Deshacer disposición</translation>
    </message>
    <message>
        <source>Undo Layout (%1)</source>
        <translation>Deshacer disposición (%1)</translation>
    </message>
    <message>
        <source>%1 is not on this keyboard; pick another key.</source>
        <translation>%1 no está en este teclado; elige otra tecla.</translation>
    </message>
    <message>
        <source>%1 are not on this keyboard; pick other keys.</source>
        <translation>%1 no están en este teclado; elige otras teclas.</translation>
    </message>
</context>
<context>
    <name>tw::SceneEditor</name>
    <message>
        <source>Mail message</source>
        <translation>Mensaje de correo</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>Switch at </source>
        <translation>Cambiar a las </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No windows on screen to capture. Open the Scene&apos;s apps first.</source>
        <translation>No hay ventanas en pantalla que capturar. Abre antes las aplicaciones de la escena.</translation>
    </message>
    <message>
        <source>Scenes are read-only.</source>
        <translation>Las escenas son de solo lectura.</translation>
    </message>
    <message>
        <source>%1&apos;s tabs weren&apos;t saved. Allow Tidewell in Privacy &amp; Security → Automation, then capture again.</source>
        <translation>No se guardaron las pestañas de %1. Permite Tidewell en Privacidad y seguridad → Automatización y vuelve a capturar.</translation>
    </message>
    <message>
        <source>Only web, Mail (message:) and Notes (applenotes:) links can be pinned.</source>
        <translation>Solo se pueden fijar enlaces web, de Mail (message:) y de Notas (applenotes:).</translation>
    </message>
    <message>
        <source>No message is selected in Mail, or Tidewell isn&apos;t allowed to control Mail (Privacy &amp; Security → Automation).</source>
        <translation>No hay ningún mensaje seleccionado en Mail, o Tidewell no tiene permiso para controlar Mail (Privacidad y seguridad → Automatización).</translation>
    </message>
</context>
<context>
    <name>tw::SceneLibrary</name>
    <message>
        <source>Scenes file couldn&apos;t be read: </source>
        <translation>No se pudo leer el archivo de escenas: </translation>
    </message>
    <message>
        <source>Some Scenes held more than a Scene keeps, so Tidewell left out %1.</source>
        <translation>Algunas escenas contenían más de lo que guarda una escena, así que Tidewell omitió %1.</translation>
    </message>
    <message>
        <source>Scenes were saved by a newer Tidewell. Update Tidewell to use them.</source>
        <translation>Las escenas se guardaron con un Tidewell más reciente. Actualiza Tidewell para usarlas.</translation>
    </message>
    <message>
        <source>Scenes file was damaged, so the backup was loaded. The damaged file was kept as “%1”.</source>
        <translation>El archivo de escenas estaba dañado, así que se cargó la copia de seguridad. El archivo dañado se conservó como «%1».</translation>
    </message>
    <message>
        <source>Scenes file was damaged and there was no backup. The damaged file was kept as “%1”.</source>
        <translation>El archivo de escenas estaba dañado y no había copia de seguridad. El archivo dañado se conservó como «%1».</translation>
    </message>
    <message>
        <source>Scenes couldn&apos;t be saved: </source>
        <translation>No se pudieron guardar las escenas: </translation>
    </message>
    <message>
        <source>another running Tidewell is saving them. Try again.</source>
        <translation>otra instancia de Tidewell las está guardando. Vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>tw::SceneSwitcher</name>
    <message>
        <source>Windows still out of place: %1. Open the Scene’s windows and try again.</source>
        <translation>Ventanas aún fuera de su sitio: %1. Abre las ventanas de la escena y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>There are no saved window positions to restore. Capture the desk in Settings → Scenes.</source>
        <translation>No hay posiciones de ventanas guardadas que restaurar. Captura el escritorio en Configuración → Escenas.</translation>
    </message>
    <message>
        <source>Undid the layout, but 1 window didn&apos;t move back.</source>
        <translation>Se deshizo la disposición, pero 1 ventana no volvió a su sitio.</translation>
    </message>
    <message>
        <source>Undid the layout, but %1 windows didn&apos;t move back.</source>
        <translation>Se deshizo la disposición, pero %1 ventanas no volvieron a su sitio.</translation>
    </message>
    <message>
        <source>Undid the layout, but the wallpaper didn&apos;t go back.</source>
        <translation>Se deshizo la disposición, pero el fondo de escritorio no volvió a ser el de antes.</translation>
    </message>
    <message>
        <source>Undid the layout, but a moving wallpaper can&apos;t come back. Pick it again in the desk&apos;s settings.</source>
        <translation>Se deshizo la disposición, pero un fondo animado no se puede recuperar. Vuelve a elegirlo en la configuración del escritorio.</translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but 1 window wouldn&apos;t move to its saved place.</source>
        <translation>Se cambió la disposición de %1, pero 1 ventana no se movió a su sitio guardado.</translation>
    </message>
    <message>
        <source>Changed %1&apos;s layout, but %2 windows wouldn&apos;t move to their saved place.</source>
        <translation>Se cambió la disposición de %1, pero %2 ventanas no se movieron a su sitio guardado.</translation>
    </message>
</context>
<context>
    <name>tw::ScenesPage</name>
    <message>
        <source>Archived</source>
        <translation>Archivada</translation>
    </message>
    <message>
        <source>No Scenes yet</source>
        <translation>Aún no hay escenas</translation>
    </message>
    <message>
        <source>Select a Scene</source>
        <translation>Selecciona una escena</translation>
    </message>
    <message>
        <source>The Scene couldn&apos;t be exported: </source>
        <translation>No se pudo exportar la escena: </translation>
    </message>
</context>
<context>
    <name>tw::Settings</name>
    <message>
        <source>The settings file could not be read (%1); defaults are used and the file is left as it is.</source>
        <translation>No se pudo leer el archivo de configuración (%1); se usan los valores predeterminados y el archivo se deja como está.</translation>
    </message>
    <message>
        <source>The settings file was damaged (%1); it was kept as %2 and defaults are used.</source>
        <translation>El archivo de configuración estaba dañado (%1); se conservó como %2 y se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings file is damaged (%1) and could not be moved aside; changes are not saved.</source>
        <translation>El archivo de configuración está dañado (%1) y no se pudo apartar; los cambios no se guardan.</translation>
    </message>
    <message>
        <source>The settings file was saved by a newer version of Tidewell; changes are not saved to it.</source>
        <translation>El archivo de configuración lo guardó una versión más reciente de Tidewell; los cambios no se guardan en él.</translation>
    </message>
    <message>
        <source>Some settings could not be read and are kept in the file as they are: %1.</source>
        <translation>Algunos ajustes no se pudieron leer y se conservan tal cual en el archivo: %1.</translation>
    </message>
    <message>
        <source>Settings are not saved: the file was saved by a newer version of Tidewell.</source>
        <translation>La configuración no se guarda: el archivo lo guardó una versión más reciente de Tidewell.</translation>
    </message>
    <message>
        <source>Settings could not be saved: another running Tidewell is saving them.</source>
        <translation>No se pudo guardar la configuración: otro Tidewell en ejecución la está guardando.</translation>
    </message>
    <message>
        <source>Settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
</context>
<context>
    <name>tw::SettingsHost</name>
    <message>
        <source>Tidewell Settings</source>
        <translation>Configuración de Tidewell</translation>
    </message>
</context>
<context>
    <name>tw::SettingsSearch</name>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>Nada coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>tw::ShortcutsPage</name>
    <message>
        <source>Press %1 in any app for every shortcut with your keys.</source>
        <translation>Pulsa %1 en cualquier aplicación para ver todos los atajos con tus teclas.</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut. Free ones: %1.</source>
        <translation>Otra aplicación ya usa este atajo. Libres: %1.</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pulsa las teclas…</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>press the new keys</source>
        <translation>pulsa las nuevas teclas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>%1 shortcut: %2</source>
        <translation>Atajo de %1: %2</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut.</source>
        <translation>Otra aplicación ya usa este atajo.</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>That file isn&apos;t a Rectangle export. In Rectangle, open Settings and choose Export.</source>
        <translation>Ese archivo no es una exportación de Rectangle. En Rectangle, abre la configuración y elige Exportar.</translation>
    </message>
    <message>
        <source>This key is not on this keyboard; pick another.</source>
        <translation>Esta tecla no está en este teclado; elige otra.</translation>
    </message>
</context>
<context>
    <name>tw::X11Host</name>
    <message>
        <source>No X display: set DISPLAY or pass --display.</source>
        <translation>No hay display X: define DISPLAY o usa --display.</translation>
    </message>
    <message>
        <source>Cannot connect to the X display.</source>
        <translation>No se puede conectar al display X.</translation>
    </message>
</context>
</TS>
