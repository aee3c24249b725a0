<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BadgeIconPicker</name>
    <message>
        <location filename="../src/ui/design/BadgeIconPicker.qml"/>
        <source>Change icon</source>
        <translation>Cambiar icono</translation>
    </message>
</context>
<context>
    <name>FeedbackNotice</name>
    <message>
        <location filename="../src/ui/design/FeedbackNotice.qml"/>
        <source>Dismiss notification</source>
        <translation>Descartar notificación</translation>
    </message>
</context>
<context>
    <name>InfoButton</name>
    <message>
        <location filename="../src/ui/design/InfoButton.qml"/>
        <source>More about %1</source>
        <translation>Más sobre %1</translation>
    </message>
</context>
<context>
    <name>LaunchAtLoginToggle</name>
    <message>
        <location filename="../src/ui/design/LaunchAtLoginToggle.qml"/>
        <source>Launch at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
</context>
</TS>
