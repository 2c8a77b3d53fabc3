<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../BX_DataBase/src/entities/BX_DB_EntitySammlung.cpp" line="148"/>
        <source>Es wurden Clips aus mindestens zwei verschiedenen Videodateien zum exportieren ausgewaehlt. Die originalen Videodateien muessen das gleiche Videoformat aufweisen, sonst kann der Exportvorgang fehlschlagen.

Moechten den Export fortsetzen?</source>
        <translation>Legalább két különböző videófájlból választott ki klipeket az exportáláshoz. Az eredeti videófájloknak azonos videóformátumúaknak kell lenniük, különben az exportálás sikertelen lehet.

Folytatja az exportálást?</translation>
    </message>
</context>
</TS>
