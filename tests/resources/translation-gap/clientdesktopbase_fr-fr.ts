<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Gap</name>
    <message>
        <source>Translated</source>
        <translation>Traduit</translation>
    </message>
    <message>
        <source>Shown but not translated</source>
        <translation>Affiché et traduit</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>une personne</numerusform>
            <numerusform>%n personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>Old text no longer shown</source>
        <translation type="vanished"></translation>
    </message>
</context>
</TS>
