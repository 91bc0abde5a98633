<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AutoUpdate</name>
    <message>
        <source>A new version of Lintervale is available....</source>
        <translation>Eine neue Version von Quovi ist verfügbar.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
</context>
<context>
    <name>EngineHostController</name>
    <message>
        <source>The application engine could not start</source>
        <translation>Die Scan-Engine der Anwendung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>ENGINEHOST_PROBLEM_TYPE</source>
        <translation>Die Scan-Engine funktioniert nicht mehr.</translation>
    </message>
    <message>
        <source>ENGINEHOST_PROBLEM_EXPLAINATION</source>
        <translation>Quovi hat mehrmals vergeblich versucht, sie neu zu starten. Bitte starten Sie Quovi erneut.</translation>
    </message>
</context>
<context>
    <name>ErrorMessageForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>If it persists see&lt;a href=&quot;#&quot; style=&quot;text-decoration:none; color:#COLMAP_B;&quot;&gt; how to troubleshoot &lt;img height=&quot;14&quot; width=&quot;14&quot; src=&quot;:/Images/Icons/Images/icon/up_arrow_KAVRI.png&quot;/&gt;&lt;/a&gt;&lt;br/&gt;or contact support</source>
        <translation>Wenn das Problem bleibt, lesen Sie&lt;a href=&quot;#&quot; style=&quot;text-decoration:none; color:#COLMAP_B;&quot;&gt; Hilfe zur Fehlerbehebung &lt;img height=&quot;14&quot; width=&quot;14&quot; src=&quot;:/Images/Icons/Images/icon/up_arrow_KAVRI.png&quot;/&gt;&lt;/a&gt;&lt;br/&gt;oder wenden Sie sich an den Support</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Details ausblenden</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>Line feed</source>
        <translation>Zeilenvorschub</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>Wagenrücklauf</translation>
    </message>
    <message>
        <source>Horizontal tab</source>
        <translation>Horizontaler Tabulator</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>propagating settings</source>
        <translation>Einstellungen für alle Fenster</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>user settings</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>package data</source>
        <translation>Paketdaten</translation>
    </message>
    <message>
        <source>network settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>application settings</source>
        <translation>Anwendungseinstellungen</translation>
    </message>
</context>
<context>
    <name>MessageForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>scanning tips</source>
        <translation>Scan-Tipps</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::OK</source>
        <translation>Guter Scan!</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_BAD</source>
        <translation>Scannen Sie mit gleichmäßiger, mäßiger Geschwindigkeit.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::JERKY_BAD</source>
        <translation>Führen Sie den Stift gleichmäßig und ohne anzuhalten.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::TEXTOUT_BAD</source>
        <translation>Halten Sie die ganze Zeile im Fenster des Scanners.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_JERKY_BAD</source>
        <translation>Scannen Sie mit gleichmäßiger Geschwindigkeit und führen Sie den Stift ruhig.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_TEXTOUT_BAD</source>
        <translation>Scannen Sie mit gleichmäßiger Geschwindigkeit und halten Sie die ganze Zeile im Fenster des Scanners.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::JERKY_TEXTOUT_BAD</source>
        <translation>Führen Sie den Stift ruhig und halten Sie die ganze Zeile im Fenster des Scanners.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Scannen Sie gleichmäßig und ruhig und halten Sie die ganze Zeile im Fenster des Scanners.</translation>
    </message>
</context>
<context>
    <name>MiniForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;
&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;
&lt;/head&gt;
&lt;body style=&quot; font-family:&apos;Open Sans&apos;; font-size:14px; font-style:normal;&quot;&gt;
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Start scanning&lt;/p&gt;&lt;/body&gt;</source>
        <translation>&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;
&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;
&lt;/head&gt;
&lt;body style=&quot; font-family:&apos;Open Sans&apos;; font-size:14px; font-style:normal;&quot;&gt;
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Scannen starten&lt;/p&gt;&lt;/body&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Merriweather&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:15pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Merriweather&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:15pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Say Out Loud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>to</source>
        <translation>in</translation>
    </message>
    <message>
        <source>TtsError::NO_INTERNET_CONNECTION</source>
        <translation>Zum Vorlesen wird eine Internetverbindung benötigt.</translation>
    </message>
    <message>
        <source>TtsError::LANGUAGE_NOT_SUPPORTED</source>
        <translation>Für diese Sprache ist das Vorlesen nicht verfügbar.</translation>
    </message>
    <message>
        <source>TtsError::GENERAL_ERROR</source>
        <translation>Der Text konnte nicht vorgelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>MiniMasterForm</name>
    <message>
        <source>DISCONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>Schließen Sie Ihren Scanner an, um mit dem Scannen zu beginnen</translation>
    </message>
    <message>
        <source>CONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>Scannen Sie eine Textzeile, um sie hier zu sehen</translation>
    </message>
</context>
<context>
    <name>MiniRightForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Say Out Loud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>to</source>
        <translation>in</translation>
    </message>
    <message>
        <source>&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;
&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;
&lt;/head&gt;
&lt;body style=&quot; font-family:&apos;Open Sans&apos;; font-size:14px; font-style:normal;&quot;&gt;
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Start scanning&lt;/p&gt;&lt;/body&gt;</source>
        <translation>&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;
&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;
&lt;/head&gt;
&lt;body style=&quot; font-family:&apos;Open Sans&apos;; font-size:14px; font-style:normal;&quot;&gt;
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Scannen starten&lt;/p&gt;&lt;/body&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Merriweather&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:15pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Merriweather&apos;; font-size:11pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-size:15pt;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>QApp</name>
    <message>
        <source>UI</source>
        <translation>Benutzeroberfläche</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error Retriving Translation
 please check your internet connection</source>
        <translation>Die Übersetzung konnte nicht abgerufen werden.
Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Say Out Loud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>in</translation>
    </message>
    <message>
        <source>COPY_TOOLTIP_MSG</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>DELETE_TOOLTIP_MSG</source>
        <translation>Diesen Scan löschen</translation>
    </message>
    <message>
        <source>TRANSLATION_DISABLED_TOOLTIP_MSG</source>
        <translation>Für diesen Scantyp oder diese Sprache ist keine Übersetzung verfügbar</translation>
    </message>
    <message>
        <source>Scan Mode</source>
        <translation>Scanmodus</translation>
    </message>
    <message>
        <source>DISCONNECTED_TOOLTIP_MSG</source>
        <translation>Der Scanner ist nicht verbunden. Klicken Sie hier, um Hilfe zu erhalten.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Scan to other apps. Scanned
or translated text is typed in</source>
        <translation>In andere Apps scannen. Gescannter
oder übersetzter Text wird eingetippt</translation>
    </message>
    <message>
        <source>Quovi App</source>
        <translation>Quovi-App</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING_TOOLTIP_MSG</source>
        <translation>Etwas ist schiefgelaufen. Klicken Sie hier für Tipps zur Fehlerbehebung.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scannen...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Translate %1</source>
        <translation>%1 übersetzen</translation>
    </message>
    <message>
        <source>LANGUAGE_FROM_TO_STR</source>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>%1 scannen</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Auf %1</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>Splash</source>
        <translation>Startbild</translation>
    </message>
    <message>
        <source>version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>package version:</source>
        <translation>Paketversion:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Lade</translation>
    </message>
    <message>
        <source>%1%2, please wait...</source>
        <translation>%1%2, bitte warten...</translation>
    </message>
</context>
</TS>
