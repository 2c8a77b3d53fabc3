<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/entities/BX_DB_EntitySammlung.cpp" line="148"/>
        <source>Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum exportieren ausgewaehlt. Die originalen Videodateien muessen das gleiche Videoformat aufweisen, sonst kann der Exportvorgang fehlschlagen.

Moechten den Export fortsetzen?</source>
        <translation>Clips from at least two different video files were selected for export. The original video files must have the same video format, otherwise the export may fail.

Do you want to continue the export?</translation>
    </message>
</context>
</TS>
