<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>EngineProcess</name>
    <message>
        <location filename="../platform/EngineProcess.cpp" line="+124"/>
        <source>an argument holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it did not start within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
