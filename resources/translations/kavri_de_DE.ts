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
    <name>BarcodeDialog</name>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CheckSettingsDialog</name>
    <message>
        <source>Right handed</source>
        <translation>Rechtshändig</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Having trouble scanning? Please make sure the settings are correct. </source>
        <translation>Probleme beim Scannen? Bitte prüfen Sie, ob die Einstellungen stimmen. </translation>
    </message>
    <message>
        <source>Scanning hand:</source>
        <translation>Scanhand:</translation>
    </message>
    <message>
        <source>Scanning language:</source>
        <translation>Scansprache:</translation>
    </message>
    <message>
        <source>Scan type:</source>
        <translation>Scantyp:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Scanning Tips</source>
        <translation>Scan-Tipps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>Linkshändig</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Current settings:</source>
        <translation>Aktuelle Einstellungen:</translation>
    </message>
</context>
<context>
    <name>ContactUsForm</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:22px;&quot;&gt;Please provide a detailed discription of the problem.&lt;br/&gt;The support team will contact you at the provided email address.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:22px;&quot;&gt;Bitte beschreiben Sie das Problem möglichst genau.&lt;br/&gt;Das Support-Team meldet sich unter der angegebenen E-Mail-Adresse bei Ihnen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Include that last scan in the support request, to help</source>
        <translation>Den letzten Scan der Anfrage beifügen, damit das</translation>
    </message>
    <message>
        <source>the support team to better investigate.</source>
        <translation>Support-Team das Problem besser untersuchen kann.</translation>
    </message>
    <message>
        <source>All fields required ...</source>
        <translation>Bitte füllen Sie alle Felder aus ...</translation>
    </message>
    <message>
        <source>Vaild email required ...</source>
        <translation>Gültige E-Mail-Adresse erforderlich ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Wird gesendet ...</translation>
    </message>
    <message>
        <source>ERROR_MSG ...</source>
        <translation>Ihre Anfrage konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>SUCCESS MSG ...</source>
        <translation>Vielen Dank! Ihre Anfrage wurde gesendet. Das Support-Team meldet sich bald bei Ihnen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DropDownMenuForm</name>
    <message>
        <source>Scan Type:</source>
        <translation>Scantyp:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Übersetzen in:</translation>
    </message>
    <message>
        <source>Read Aloud:</source>
        <translation>Vorlesen:</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Close Quovi</source>
        <translation>Quovi beenden</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Wireless:</source>
        <translation>Drahtlos:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
    <message>
        <source>The scanning engine could not be started.</source>
        <translation>Die Scan-Engine konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Quovi looked for it at %1: %2. No scans can arrive; everything else keeps working.</source>
        <translation>Quovi hat sie unter %1 gesucht: %2. Es können keine Scans ankommen; alles andere funktioniert weiter.</translation>
    </message>
</context>
<context>
    <name>ErrorMessageForm</name>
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
    <name>FirstStartAccessibilityDialog</name>
    <message>
        <source>Quovi</source>
        <translation>Quovi</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;If you want to use Quovi in order to scan to external applications, you need to grant Quovi accessibility permissions. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please click &amp;quot;Configure permissions&amp;quot; in order to start the following steps: &lt;/span&gt;&lt;/p&gt;
&lt;ol style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The dialog &amp;quot;Accessibility Access (Events)&amp;quot; will open automatically &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Click &amp;quot;open system Preferences&amp;quot; in this dialog &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The dialog &amp;quot;Security &amp;amp; Privacy&amp;quot; will open &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Add a check next to all Quovi apps in the right panel of the &amp;quot;Security &amp;amp; Privacy&amp;quot; dialog &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Close the &amp;quot;Security &amp;amp; Privacy&amp;quot; dialog &lt;/li&gt;&lt;/ol&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For more information &lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;click here &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Wenn Sie mit Quovi in andere Anwendungen scannen möchten, müssen Sie Quovi Bedienungshilfen-Berechtigungen erteilen. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Bitte klicken Sie auf &amp;quot;Berechtigungen einrichten&amp;quot;, um die folgenden Schritte zu beginnen: &lt;/span&gt;&lt;/p&gt;
&lt;ol style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Der Dialog &amp;quot;Accessibility Access (Events)&amp;quot; öffnet sich automatisch &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Klicken Sie in diesem Dialog auf &amp;quot;open system Preferences&amp;quot; &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Der Dialog &amp;quot;Security &amp;amp; Privacy&amp;quot; öffnet sich &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Setzen Sie im rechten Bereich des Dialogs &amp;quot;Security &amp;amp; Privacy&amp;quot; ein Häkchen bei allen Quovi-Apps &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Schließen Sie den Dialog &amp;quot;Security &amp;amp; Privacy&amp;quot; &lt;/li&gt;&lt;/ol&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Weitere Informationen &lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;hier klicken &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configure permissions</source>
        <translation>Berechtigungen einrichten</translation>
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
    <name>GuideForm</name>
    <message>
        <source>Your scan is out of line</source>
        <translation>Ihr Scan ist nicht in der Zeile</translation>
    </message>
    <message>
        <source>For better results, keep the scanned line between the two sharp ends of the clear tip as shown above.</source>
        <translation>Für bessere Ergebnisse halten Sie die gescannte Zeile zwischen den beiden Spitzen der durchsichtigen Kappe, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>SCANNING TIP</source>
        <translation>SCAN-TIPP</translation>
    </message>
    <message>
        <source>Ok, Got it!</source>
        <translation>OK, verstanden!</translation>
    </message>
    <message>
        <source>Ok, Got it! </source>
        <translation>OK, verstanden! </translation>
    </message>
    <message>
        <source>Your actual scan:</source>
        <translation>Ihr tatsächlicher Scan:</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_BAD</source>
        <translation>Sie haben zu langsam gescannt</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_BAD</source>
        <translation>Für bessere Ergebnisse führen Sie den Scanner gleichmäßig und etwas zügiger über die Zeile, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>SLOW_BAD_FILE</source>
        <translation>scanning-tip-slow.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_BAD</source>
        <translation>Ihr Scan war ruckartig</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_JERKY_BAD</source>
        <translation>Für bessere Ergebnisse führen Sie den Scanner in einer ruhigen Bewegung ohne Anhalten über die Zeile, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>JERKY_BAD_FILE</source>
        <translation>scanning-tip-jerky.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_TEXTOUT_BAD</source>
        <translation>Ihr Scan ist nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_TEXTOUT_BAD</source>
        <translation>Für bessere Ergebnisse halten Sie die gescannte Zeile zwischen den beiden Spitzen der durchsichtigen Kappe, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_BAD</source>
        <translation>Ihr Scan war zu langsam und ruckartig</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_JERKY_BAD</source>
        <translation>Für bessere Ergebnisse führen Sie den Scanner etwas zügiger in einer ruhigen Bewegung ohne Anhalten über die Zeile, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>SLOW_JERKY_BAD_FILE</source>
        <translation>scanning-tip-slow-jerky.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_TEXTOUT_BAD</source>
        <translation>Ihr Scan war zu langsam und nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_TEXTOUT_BAD</source>
        <translation>Für bessere Ergebnisse scannen Sie etwas zügiger und halten Sie die gescannte Zeile zwischen den beiden Spitzen der durchsichtigen Kappe, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>SLOW_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-slow-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_TEXTOUT_BAD</source>
        <translation>Ihr Scan war ruckartig und nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_JERKY_TEXTOUT_BAD</source>
        <translation>Für bessere Ergebnisse führen Sie den Scanner in einer ruhigen Bewegung und halten Sie die gescannte Zeile zwischen den beiden Spitzen der durchsichtigen Kappe, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>JERKY_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-jerky-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Ihr Scan war zu langsam, ruckartig und nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Für bessere Ergebnisse führen Sie den Scanner etwas zügiger in einer ruhigen Bewegung und halten Sie die gescannte Zeile zwischen den beiden Spitzen der durchsichtigen Kappe, wie oben gezeigt.</translation>
    </message>
    <message>
        <source>SLOW_JERKY_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-slow-jerky-out-of-line.mov</translation>
    </message>
</context>
<context>
    <name>InstallChk</name>
    <message>
        <source>Cound not create directory: </source>
        <translation>Ordner konnte nicht erstellt werden: </translation>
    </message>
    <message>
        <source>Could not find file: </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>Could not write to file: </source>
        <translation>Datei konnte nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>SETUP</source>
        <translation>EINRICHTUNG</translation>
    </message>
    <message>
        <source>&lt;center&gt;Complete the installation&lt;/center&gt;</source>
        <translation>&lt;center&gt;Installation abschließen&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Please approve Administrator permission&lt;br /&gt;if asked to do so.&lt;/center&gt;</source>
        <translation>&lt;center&gt;Bitte erteilen Sie Administratorrechte,&lt;br /&gt;wenn Sie danach gefragt werden.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Complete Installation</source>
        <translation>Installation abschließen</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installing&lt;/center&gt;</source>
        <translation>&lt;center&gt;Wird installiert&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;This will only take a moment...&lt;/center&gt;</source>
        <translation>&lt;center&gt;Das dauert nur einen Moment...&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installation Complete&lt;/center&gt;</source>
        <translation>&lt;center&gt;Installation abgeschlossen&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Scannen starten</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installation Failed&lt;/center&gt;</source>
        <translation>&lt;center&gt;Installation fehlgeschlagen&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;please reinstall&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Bitte installieren Sie Quovi erneut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>INSTALL_PROBLEM_TYPE</source>
        <translation>Quovi konnte die Installation nicht abschließen.</translation>
    </message>
    <message>
        <source>INSTALL_PROBLEM_EXPLAINATION</source>
        <translation>Einige Dateien oder Ordner fehlen oder können nicht beschrieben werden. Bitte installieren Sie Quovi erneut.</translation>
    </message>
</context>
<context>
    <name>MessageForm</name>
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
        <translation>Der Sprachdienst hat den Text nicht vorgelesen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>TtsError::NOT_SET_UP</source>
        <translation>Das Vorlesen ist nicht eingerichtet: Es wurde keine Adresse eines Sprachdienstes festgelegt.</translation>
    </message>
    <message>
        <source>Scanning tips</source>
        <translation>Scan-Tipps</translation>
    </message>
</context>
<context>
    <name>MiniMasterForm</name>
    <message>
        <source>DISCONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>Schließen Sie Ihren Scanner an,
um mit dem Scannen zu beginnen</translation>
    </message>
    <message>
        <source>CONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>Scannen Sie eine Textzeile, um sie hier zu sehen</translation>
    </message>
</context>
<context>
    <name>MiniRightForm</name>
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
    <message>
        <source>Scanning tips</source>
        <translation>Scan-Tipps</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Reading speed:</source>
        <translation>Lesegeschwindigkeit:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Stimme:</translation>
    </message>
    <message>
        <source>Insert after scan:</source>
        <translation>Nach dem Scan einfügen:</translation>
    </message>
    <message>
        <source>Insert on device click:</source>
        <translation>Beim Klick am Gerät einfügen:</translation>
    </message>
    <message>
        <source>Insert between cells:</source>
        <translation>Zwischen Zellen einfügen:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>SCANNEN</translation>
    </message>
    <message>
        <source>Scanning Tips</source>
        <translation>Scan-Tipps</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Sprache der Oberfläche:</translation>
    </message>
    <message>
        <source>Run software on startup</source>
        <translation>Programm beim Anmelden starten</translation>
    </message>
    <message>
        <source>SOFTWARE</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Scanning tips &gt;&gt;</source>
        <translation>Scan-Tipps &gt;&gt;</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>HELP &amp;&amp; SUPPORT</source>
        <translation>HILFE &amp;&amp; SUPPORT</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>Scanning hand</source>
        <translation>Scanhand</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>Linkshändig</translation>
    </message>
    <message>
        <source>Right handed</source>
        <translation>Rechtshändig</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Type-in to extern program</source>
        <translation>In andere Programme eintippen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>(1)</source>
        <translation>(1)</translation>
    </message>
    <message>
        <source>Hold your scanner at a 45 - 60 degree angle.</source>
        <translation>Halten Sie den Scanner in einem Winkel von 45 - 60 Grad.</translation>
    </message>
    <message>
        <source>(2)</source>
        <translation>(2)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;In order to catch the first and last words of the scan, start scanning a &lt;br/&gt;  little bit before the beginning of the text you wish to  scan and end&lt;br/&gt; your scanning movement after the end of the line.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Damit das erste und das letzte Wort erfasst werden, setzen Sie &lt;br/&gt; den Scanner kurz vor dem Anfang des Textes an und beenden&lt;br/&gt; die Bewegung erst nach dem Ende der Zeile.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(3)</source>
        <translation>(3)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Make sure the text you would like to scan is in the center of the tips &lt;br/&gt; when you start scanning (the scanner will continue following the line &lt;br/&gt; that it originally detected when scanning started, the one that was in the &lt;br/&gt; middle between the two tips.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Achten Sie darauf, dass der gewünschte Text zu Beginn des Scannens &lt;br/&gt; mittig zwischen den Spitzen liegt (der Scanner folgt weiter der Zeile, &lt;br/&gt; die er zu Beginn erkannt hat, also der Zeile, die in der &lt;br/&gt; Mitte zwischen den beiden Spitzen lag).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(4)</source>
        <translation>(4)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p &gt;Scan in a fluid and quite quick motion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p &gt;Scannen Sie in einer flüssigen und recht zügigen Bewegung.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(5)</source>
        <translation>(5)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Avoid applying excessive pressure whilst scanning.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drücken Sie beim Scannen nicht zu fest auf.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(6)</source>
        <translation>(6)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the following:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prüfen Sie Folgendes:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;have you chosen the correct hand setting? (Note that when using &lt;br/&gt; the left  hand option you would scan from right-to-left regardless of &lt;br/&gt; the text direction, holding your scanner as if upside down.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Haben Sie die richtige Hand eingestellt? (Mit der Einstellung &lt;br/&gt; für die linke Hand scannen Sie unabhängig von der Schreibrichtung &lt;br/&gt; von rechts nach links und halten den Scanner quasi umgedreht.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Have you set the correct language?</source>
        <translation>Haben Sie die richtige Sprache eingestellt?</translation>
    </message>
    <message>
        <source>Is there a clear contrast between the text and background color?</source>
        <translation>Heben sich Text und Hintergrundfarbe deutlich voneinander ab?</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Widget Side:</source>
        <translation>Seite des Widgets:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Allow sending anonymous usage statistics
and help improve your product</source>
        <translation>Anonyme Nutzungsstatistiken senden
und das Produkt verbessern helfen</translation>
    </message>
    <message>
        <source>Automatically Look for updates (recommended)</source>
        <translation>Automatisch nach Updates suchen (empfohlen)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:20px&quot;&gt;Scan a line of printed text. If the next appears correctly in box number 3&lt;br&gt;then the device is working properly.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:20px&quot;&gt;Scannen Sie eine gedruckte Textzeile. Erscheint der Text richtig in Feld 3, dann funktioniert das Gerät einwandfrei.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1. Raw Image</source>
        <translation>1. Rohbild</translation>
    </message>
    <message>
        <source>2. Normalized image</source>
        <translation>2. Normalisiertes Bild</translation>
    </message>
    <message>
        <source>3. Recognized text</source>
        <translation>3. Erkannter Text</translation>
    </message>
    <message>
        <source>Text may be garbled.</source>
        <translation>Text kann fehlerhaft sein.</translation>
    </message>
    <message>
        <source>New to Lintervale? For a quick start</source>
        <translation>Neu bei Quovi? Für einen schnellen Einstieg</translation>
    </message>
    <message>
        <source>Take the tour &gt;&gt;</source>
        <translation>Rundgang starten &gt;&gt;</translation>
    </message>
    <message>
        <source>For help, usage tips and tricks</source>
        <translation>Hilfe, Tipps und Tricks</translation>
    </message>
    <message>
        <source>Visit the help Center &gt;&gt;</source>
        <translation>Zum Hilfe-Center &gt;&gt;</translation>
    </message>
    <message>
        <source>Still haven&apos;t found a solution?</source>
        <translation>Noch keine Lösung gefunden?</translation>
    </message>
    <message>
        <source>Contact support &gt;&gt;</source>
        <translation>Support kontaktieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Running Lintervale Tamber </source>
        <translation>Sie verwenden Quovi </translation>
    </message>
    <message>
        <source>Scanner firmware: </source>
        <translation>Scanner-Firmware: </translation>
    </message>
    <message>
        <source>Package version:</source>
        <translation>Paketversion:</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_BAD</source>
        <translation>Sie haben zu langsam gescannt</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_BAD</source>
        <translation>Ihr Scan war ruckartig</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_TEXTOUT_BAD</source>
        <translation>Ihr Scan ist nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_BAD</source>
        <translation>Ihr Scan war zu langsam und ruckartig</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_TEXTOUT_BAD</source>
        <translation>Ihr Scan war zu langsam und nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_TEXTOUT_BAD</source>
        <translation>Ihr Scan war ruckartig und nicht in der Zeile</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Ihr Scan war zu langsam, ruckartig und nicht in der Zeile</translation>
    </message>
    <message>
        <source>male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>No Default</source>
        <translation>Kein Standardscanner</translation>
    </message>
</context>
<context>
    <name>QApp</name>
    <message>
        <source>UI</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Your settings cannot be saved.</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Quovi cannot write its settings. The choices you make are not kept once Quovi ends.</source>
        <translation>Quovi kann seine Einstellungen nicht schreiben. Ihre Einstellungen gehen verloren, wenn Quovi beendet wird.</translation>
    </message>
    <message>
        <source>Scans cannot be received</source>
        <translation>Scans können nicht empfangen werden</translation>
    </message>
    <message>
        <source>Another program holds port %1 on this computer, where Quovi receives the scans from the scanner engine. Quovi keeps trying; close that program to receive scans.</source>
        <translation>Ein anderes Programm belegt auf diesem Computer den Port %1, über den Quovi die Scans vom Scanner-Modul empfängt. Quovi versucht es weiter; schließen Sie dieses Programm, um Scans zu empfangen.</translation>
    </message>
    <message>
        <source>Some settings could not be read.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Quovi keeps the values it could read before the damage; the others are back to their defaults. Each damaged file is kept beside it as NAME.xml.damaged.</source>
        <translation>Quovi behält die Werte, die es vor der beschädigten Stelle lesen konnte; die übrigen sind wieder auf ihren Standardwerten. Jede beschädigte Datei wird daneben als NAME.xml.damaged aufbewahrt.</translation>
    </message>
    <message>
        <source>Quovi cannot write some of its settings files; the earlier copies stay in place. Your choices are kept.</source>
        <translation>Quovi kann einige seiner Einstellungsdateien nicht schreiben; die früheren Fassungen bleiben erhalten. Ihre Einstellungen sind gespeichert.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>To run tour you must connect a scanner first</source>
        <translation>Schließen Sie zuerst einen Scanner an, um den Rundgang zu starten.</translation>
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
    <message>
        <source>[Image!]</source>
        <translation>[Bild!]</translation>
    </message>
    <message>
        <source>[Click!]</source>
        <translation>[Klick!]</translation>
    </message>
    <message>
        <source>[Empty Scan]</source>
        <translation>[Leerer Scan]</translation>
    </message>
    <message>
        <source>Translation is unavailable for the current scanning language.</source>
        <translation>Für die aktuelle Scansprache ist keine Übersetzung verfügbar.</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Hilfe und Support</translation>
    </message>
    <message>
        <source>Translation needs an internet connection.</source>
        <translation>Für die Übersetzung ist eine Internetverbindung nötig.</translation>
    </message>
    <message>
        <source>Reading aloud needs an internet connection.</source>
        <translation>Zum Vorlesen ist eine Internetverbindung nötig.</translation>
    </message>
</context>
<context>
    <name>QuestionMarkMenuForm</name>
    <message>
        <source>Find answers</source>
        <translation>Antworten finden</translation>
    </message>
    <message>
        <source>Connect Scanner ...</source>
        <translation>Scanner anschließen ...</translation>
    </message>
    <message>
        <source>Tour ...</source>
        <translation>Rundgang ...</translation>
    </message>
    <message>
        <source>Contact support ...</source>
        <translation>Support kontaktieren ...</translation>
    </message>
</context>
<context>
    <name>ScanToAppMsgForm</name>
    <message>
        <source>Scan into external application</source>
        <translation>In eine andere Anwendung scannen</translation>
    </message>
    <message>
        <source>Place the cursor in the target application i.e. word and scan your text.</source>
        <translation>Setzen Sie den Cursor in die Zielanwendung, z. B. Word, und scannen Sie Ihren Text.</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>The support page cannot be opened yet.</source>
        <translation>Die Support-Seite lässt sich noch nicht öffnen.</translation>
    </message>
    <message>
        <source>The help centre cannot be opened yet.</source>
        <translation>Das Hilfe-Center lässt sich noch nicht öffnen.</translation>
    </message>
    <message>
        <source>Its web address has not been set on this computer. Whoever installed Quovi here, usually your administrator, can add it to Quovi&apos;s service settings.</source>
        <translation>Die Webadresse dafür ist auf diesem Computer nicht eingestellt. Wer Quovi hier installiert hat, meist Ihr Administrator, kann sie in den Diensteinstellungen von Quovi eintragen.</translation>
    </message>
    <message>
        <source>The page could not be opened.</source>
        <translation>Die Seite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No web browser opened it. Check that a web browser is installed and set as the default one, then try again.</source>
        <translation>Kein Webbrowser hat sie geöffnet. Prüfen Sie, ob ein Webbrowser installiert und als Standard eingestellt ist, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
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
<context>
    <name>TourForm</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The scanned text will appear here.</source>
        <translation>Der gescannte Text erscheint hier.</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>Linkshändig</translation>
    </message>
    <message>
        <source>Right handed</source>
        <translation>Rechtshändig</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>SCHNELLSTART</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Scanning tips &gt;&gt;</source>
        <translation>Scan-Tipps &gt;&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error Retriving Translation
 please check your internet connection</source>
        <translation>Die Übersetzung konnte nicht abgerufen werden.
Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>TOUR_FROM_LANG_TRANS</source>
        <translation>Scannen Sie ein Wort auf %1 und sehen Sie die Übersetzung</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;center&gt;Connect your Scanner&lt;/center&gt;</source>
        <translation>&lt;center&gt;Schließen Sie Ihren Scanner an&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Click to choose your connection:&lt;/center&gt;</source>
        <translation>&lt;center&gt;Klicken Sie auf die gewünschte Verbindung:&lt;/center&gt;</translation>
    </message>
    <message>
        <source>USB
Cable</source>
        <translation>USB-
Kabel</translation>
    </message>
    <message>
        <source>Embedded
Bluetooth</source>
        <translation>Integriertes
Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth
Dongle</source>
        <translation>Bluetooth-
Dongle</translation>
    </message>
    <message>
        <source>&lt;center&gt;Searching for scanner via USB&lt;/center&gt;</source>
        <translation>&lt;center&gt;Scanner wird über USB gesucht&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Plug in your scanner&lt;br&gt;
to continue</source>
        <translation>Scanner anschließen,&lt;br&gt;
um fortzufahren</translation>
    </message>
    <message>
        <source>&lt;center&gt;Connect Bluetooth Dongle&lt;/center&gt;</source>
        <translation>&lt;center&gt;Bluetooth-Dongle anschließen&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Plug in the bluetooth&lt;br&gt;dongle you received&lt;br&gt;with your Scanner</source>
        <translation>Stecken Sie den&lt;br&gt;Bluetooth-Dongle ein,&lt;br&gt;der dem Scanner beilag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/help.png&quot;/&gt;&lt;span style=&quot; font-size:14px; color:#COLMAP_A;&quot;&gt; Troubleshoot &lt;/span&gt;&lt;img src=&quot;:/Images/tour/Images/tour/arrow-right-blue.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/help.png&quot;/&gt;&lt;span style=&quot; font-size:14px; color:#COLMAP_A;&quot;&gt; Fehlerbehebung &lt;/span&gt;&lt;img src=&quot;:/Images/tour/Images/tour/arrow-right-blue.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/circle_check_small_blue.png&quot; width=&quot;17&quot; height=&quot;17&quot;/&gt;&amp;nbsp;&amp;nbsp;Bluetooth is activated&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/circle_check_small_blue.png&quot; width=&quot;17&quot; height=&quot;17&quot;/&gt;&amp;nbsp;&amp;nbsp;Bluetooth ist aktiviert&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn on your Scanner</source>
        <translation>Schalten Sie Ihren Scanner ein</translation>
    </message>
    <message>
        <source>Press Scanner against a&lt;br&gt;surface for 3 seconds</source>
        <translation>Scanner 3 Sekunden lang&lt;br&gt;auf eine Fläche drücken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png&quot;/&gt; Open &lt;span style=&quot; text-decoration: underline; color:#COLMAP_A;&quot;&gt;my Bluetooth devices&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Turn on the Bluetooth and&lt;br/&gt; select your Scanner&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png&quot;/&gt; &lt;span style=&quot; text-decoration: underline; color:#COLMAP_A;&quot;&gt;Meine Bluetooth-Geräte&lt;/span&gt; öffnen&lt;/p&gt;&lt;p&gt;Schalten Sie Bluetooth ein und&lt;br/&gt; wählen Sie Ihren Scanner aus&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Scanner is connected successfully&lt;/center&gt;</source>
        <translation>&lt;center&gt;Scanner erfolgreich verbunden&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Scanning hand</source>
        <translation>Scanhand</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Input language</source>
        <translation>Scansprache</translation>
    </message>
    <message>
        <source>Allow sending anonymous usage statistics and help improve your product</source>
        <translation>Anonyme Nutzungsstatistiken senden und das Produkt verbessern helfen</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Try for yourself!</source>
        <translation>Probieren Sie es selbst!</translation>
    </message>
    <message>
        <source>Use Lintervale to scan a line of text and see if appear below:</source>
        <translation>Scannen Sie mit Quovi eine Textzeile und sehen Sie, wie sie unten erscheint:</translation>
    </message>
    <message>
        <source>Text may be garbled.</source>
        <translation>Text kann fehlerhaft sein.</translation>
    </message>
    <message>
        <source>Scan text to word processor</source>
        <translation>Text in eine Textverarbeitung scannen</translation>
    </message>
    <message>
        <source>Use Lintervale in closed mode to scan to any application,
such as Microsoft™ Word™. Scanned content is placed in
the text cursor position. Try below:</source>
        <translation>Mit Quovi im geschlossenen Modus scannen Sie in jede Anwendung,
z. B. Microsoft™ Word™. Der gescannte Inhalt wird an der
Position des Textcursors eingefügt. Probieren Sie es unten aus:</translation>
    </message>
    <message>
        <source>Translate Words</source>
        <translation>Wörter übersetzen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale provides immediate translation to over 50 languages,&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi übersetzt sofort in über 50 Sprachen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;scan a single word to see it in action:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scannen Sie ein einzelnes Wort und sehen Sie selbst:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;scanned&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;scanned&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;numérisée&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;numérisée&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can also scan handwriting or special symbols.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie können auch Handschrift oder Sonderzeichen scannen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Try it out:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Probieren Sie es aus:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Say out loud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale can read your texts, make sure your speaker are on:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi kann Ihnen Ihre Texte vorlesen. Schalten Sie Ihre Lautsprecher ein:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale also scans barcodes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi scannt auch Barcodes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale also scans barcodes. Try it now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi scannt auch Barcodes. Probieren Sie es jetzt aus.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The magic</source>
        <translation>Die Magie</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan a line of text to see the magic under the hood:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scannen Sie eine Textzeile und sehen Sie hinter die Kulissen:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TypingFailures</name>
    <message>
        <source>TYPING_NO_DESTINATION_MSG</source>
        <translation>Der Scan wurde nicht eingegeben: Es ist kein Fenster einer anderen Anwendung geöffnet, in das getippt werden kann.</translation>
    </message>
    <message>
        <source>TYPING_UNKNOWN_OWNER_MSG</source>
        <translation>Der Scan wurde nicht eingegeben: Das vordere Fenster gibt nicht an, zu welcher Anwendung es gehört.</translation>
    </message>
    <message>
        <source>TYPING_NOT_ACTIVATED_MSG</source>
        <translation>Der Scan wurde nicht eingegeben: Die Zielanwendung konnte nicht in den Vordergrund geholt werden.</translation>
    </message>
    <message>
        <source>TYPING_UNAVAILABLE_MSG</source>
        <translation>Auf diesem Desktop können Scans nicht in andere Anwendungen eingegeben werden.</translation>
    </message>
    <message>
        <source>TYPING_NOT_WHOLE_MSG</source>
        <translation>Einige Zeichen des Scans konnten nicht eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>UpdateHelper</name>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Möchten Sie jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>The update was not started: its origin cannot be verified on this system.</source>
        <translation>Das Update wurde nicht gestartet: Seine Herkunft kann auf diesem System nicht überprüft werden.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>can&apos;t check for updates</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>url Error</source>
        <translation>Die Update-Informationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>cant Save file</source>
        <translation>Das Update konnte nicht gespeichert werden: Ein früherer Download ließ sich nicht entfernen.</translation>
    </message>
    <message>
        <source>can&apos;t Save file</source>
        <translation>Das Update konnte nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
