<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AutoUpdate</name>
    <message>
        <source>A new version of Lintervale is available....</source>
        <translation>A new version of Quovi is available.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Download Update</translation>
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
        <translation>Don&apos;t show again</translation>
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
        <translation>Right handed</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>Having trouble scanning? Please make sure the settings are correct. </source>
        <translation>Having trouble scanning? Please make sure the settings are correct. </translation>
    </message>
    <message>
        <source>Scanning hand:</source>
        <translation>Scanning hand:</translation>
    </message>
    <message>
        <source>Scanning language:</source>
        <translation>Scanning language:</translation>
    </message>
    <message>
        <source>Scan type:</source>
        <translation>Scan type:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Scanning Tips</source>
        <translation>Scanning Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>Left handed</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Current settings:</source>
        <translation>Current settings:</translation>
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
        <translation>Description:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>Email: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:22px;&quot;&gt;Please provide a detailed discription of the problem.&lt;br/&gt;The support team will contact you at the provided email address.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:22px;&quot;&gt;Please provide a detailed description of the problem.&lt;br/&gt;The support team will contact you at the provided email address.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contact Support</translation>
    </message>
    <message>
        <source>Include that last scan in the support request, to help</source>
        <translation>Include the last scan in the support request, to help</translation>
    </message>
    <message>
        <source>the support team to better investigate.</source>
        <translation>the support team to better investigate.</translation>
    </message>
    <message>
        <source>All fields required ...</source>
        <translation>All fields required ...</translation>
    </message>
    <message>
        <source>Vaild email required ...</source>
        <translation>Valid email required ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>Sending ...</translation>
    </message>
    <message>
        <source>ERROR_MSG ...</source>
        <translation>Your request could not be sent. Please try again later.</translation>
    </message>
    <message>
        <source>SUCCESS MSG ...</source>
        <translation>Thank you! Your request was sent. The support team will contact you soon.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DropDownMenuForm</name>
    <message>
        <source>Scan Type:</source>
        <translation>Scan Type:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>Translate to:</translation>
    </message>
    <message>
        <source>Read Aloud:</source>
        <translation>Read Aloud:</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Close Quovi</source>
        <translation>Close Quovi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Wireless:</source>
        <translation>Wireless:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>EngineHostController</name>
    <message>
        <source>The application engine could not start</source>
        <translation>The application engine could not start</translation>
    </message>
    <message>
        <source>ENGINEHOST_PROBLEM_TYPE</source>
        <translation>The scanning engine stopped working.</translation>
    </message>
    <message>
        <source>ENGINEHOST_PROBLEM_EXPLAINATION</source>
        <translation>Quovi tried to restart it several times without success. Please start Quovi again.</translation>
    </message>
    <message>
        <source>The scanning engine could not be started.</source>
        <translation>The scanning engine could not be started.</translation>
    </message>
    <message>
        <source>Quovi looked for it at %1: %2. No scans can arrive; everything else keeps working.</source>
        <translation>Quovi looked for it at %1: %2. No scans can arrive; everything else keeps working.</translation>
    </message>
</context>
<context>
    <name>ErrorMessageForm</name>
    <message>
        <source>If it persists see&lt;a href=&quot;#&quot; style=&quot;text-decoration:none; color:#COLMAP_B;&quot;&gt; how to troubleshoot &lt;img height=&quot;14&quot; width=&quot;14&quot; src=&quot;:/Images/Icons/Images/icon/up_arrow_KAVRI.png&quot;/&gt;&lt;/a&gt;&lt;br/&gt;or contact support</source>
        <translation>If it persists see&lt;a href=&quot;#&quot; style=&quot;text-decoration:none; color:#COLMAP_B;&quot;&gt; how to troubleshoot &lt;img height=&quot;14&quot; width=&quot;14&quot; src=&quot;:/Images/Icons/Images/icon/up_arrow_KAVRI.png&quot;/&gt;&lt;/a&gt;&lt;br/&gt;or contact support</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Show Details</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Hide Details</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;If you want to use Quovi in order to scan to external applications, you need to grant Quovi accessibility permissions. &lt;/span&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Please click &amp;quot;Configure permissions&amp;quot; in order to start the following steps: &lt;/span&gt;&lt;/p&gt;
&lt;ol style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The dialog &amp;quot;Accessibility Access (Events)&amp;quot; will open automatically &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Click &amp;quot;open system Preferences&amp;quot; in this dialog &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;The dialog &amp;quot;Security &amp;amp; Privacy&amp;quot; will open &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Add a check next to all Quovi apps in the right panel of the &amp;quot;Security &amp;amp; Privacy&amp;quot; dialog &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Close the &amp;quot;Security &amp;amp; Privacy&amp;quot; dialog &lt;/li&gt;&lt;/ol&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;For more information &lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;click here &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configure permissions</source>
        <translation>Configure permissions</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>Line feed</source>
        <translation>Line feed</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>Carriage return</translation>
    </message>
    <message>
        <source>Horizontal tab</source>
        <translation>Horizontal tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>propagating settings</source>
        <translation>propagating settings</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>languages</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>user settings</source>
        <translation>user settings</translation>
    </message>
    <message>
        <source>package data</source>
        <translation>package data</translation>
    </message>
    <message>
        <source>network settings</source>
        <translation>network settings</translation>
    </message>
    <message>
        <source>application settings</source>
        <translation>application settings</translation>
    </message>
</context>
<context>
    <name>GuideForm</name>
    <message>
        <source>Your scan is out of line</source>
        <translation>Your scan is out of line</translation>
    </message>
    <message>
        <source>For better results, keep the scanned line between the two sharp ends of the clear tip as shown above.</source>
        <translation>For better results, keep the scanned line between the two sharp ends of the clear tip as shown above.</translation>
    </message>
    <message>
        <source>SCANNING TIP</source>
        <translation>SCANNING TIP</translation>
    </message>
    <message>
        <source>Ok, Got it!</source>
        <translation>Ok, Got it!</translation>
    </message>
    <message>
        <source>Ok, Got it! </source>
        <translation>Ok, Got it! </translation>
    </message>
    <message>
        <source>Your actual scan:</source>
        <translation>Your actual scan:</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_BAD</source>
        <translation>You scanned too slowly</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_BAD</source>
        <translation>For better results, move the scanner along the line at a steady, brisker pace, as shown above.</translation>
    </message>
    <message>
        <source>SLOW_BAD_FILE</source>
        <translation>scanning-tip-slow.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_BAD</source>
        <translation>Your scan was jerky</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_JERKY_BAD</source>
        <translation>For better results, glide the scanner along the line in one smooth movement without stopping, as shown above.</translation>
    </message>
    <message>
        <source>JERKY_BAD_FILE</source>
        <translation>scanning-tip-jerky.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_TEXTOUT_BAD</source>
        <translation>Your scan is out of line</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_TEXTOUT_BAD</source>
        <translation>For better results, keep the scanned line between the two sharp ends of the clear tip as shown above.</translation>
    </message>
    <message>
        <source>TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_BAD</source>
        <translation>Your scan was too slow and jerky</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_JERKY_BAD</source>
        <translation>For better results, move the scanner at a steady, brisker pace in one smooth movement without stopping, as shown above.</translation>
    </message>
    <message>
        <source>SLOW_JERKY_BAD_FILE</source>
        <translation>scanning-tip-slow-jerky.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_TEXTOUT_BAD</source>
        <translation>Your scan was too slow and out of line</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_TEXTOUT_BAD</source>
        <translation>For better results, move the scanner at a steady, brisker pace and keep the scanned line between the two sharp ends of the clear tip, as shown above.</translation>
    </message>
    <message>
        <source>SLOW_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-slow-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_TEXTOUT_BAD</source>
        <translation>Your scan was jerky and out of line</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_JERKY_TEXTOUT_BAD</source>
        <translation>For better results, glide the scanner in one smooth movement and keep the scanned line between the two sharp ends of the clear tip, as shown above.</translation>
    </message>
    <message>
        <source>JERKY_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-jerky-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Your scan was too slow, jerky and out of line</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>For better results, glide the scanner at a steady, brisker pace in one smooth movement and keep the scanned line between the two sharp ends of the clear tip, as shown above.</translation>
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
        <translation>Could not create folder: </translation>
    </message>
    <message>
        <source>Could not find file: </source>
        <translation>Could not find file: </translation>
    </message>
    <message>
        <source>Could not write to file: </source>
        <translation>Could not write to file: </translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>SETUP</source>
        <translation>SETUP</translation>
    </message>
    <message>
        <source>&lt;center&gt;Complete the installation&lt;/center&gt;</source>
        <translation>&lt;center&gt;Complete the installation&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Please approve Administrator permission&lt;br /&gt;if asked to do so.&lt;/center&gt;</source>
        <translation>&lt;center&gt;Please approve administrator permission&lt;br /&gt;if asked to do so.&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Complete Installation</source>
        <translation>Complete Installation</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installing&lt;/center&gt;</source>
        <translation>&lt;center&gt;Installing&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;This will only take a moment...&lt;/center&gt;</source>
        <translation>&lt;center&gt;This will only take a moment...&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installation Complete&lt;/center&gt;</source>
        <translation>&lt;center&gt;Installation Complete&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Start Scanning</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installation Failed&lt;/center&gt;</source>
        <translation>&lt;center&gt;Installation Failed&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;please reinstall&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;Please install Quovi again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>INSTALL_PROBLEM_TYPE</source>
        <translation>Quovi could not complete its installation.</translation>
    </message>
    <message>
        <source>INSTALL_PROBLEM_EXPLAINATION</source>
        <translation>Some of its files or folders are missing or cannot be written. Please install Quovi again.</translation>
    </message>
</context>
<context>
    <name>MessageForm</name>
    <message>
        <source>scanning tips</source>
        <translation>scanning tips</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::OK</source>
        <translation>Good scan!</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_BAD</source>
        <translation>Keep an even, moderate speed while scanning.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::JERKY_BAD</source>
        <translation>Move the pen smoothly, without stopping.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::TEXTOUT_BAD</source>
        <translation>Keep the whole line inside the scanner&apos;s window.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_JERKY_BAD</source>
        <translation>Keep an even speed and move the pen smoothly.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_TEXTOUT_BAD</source>
        <translation>Keep an even speed and the whole line inside the scanner&apos;s window.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::JERKY_TEXTOUT_BAD</source>
        <translation>Move the pen smoothly and keep the whole line inside the scanner&apos;s window.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Keep an even speed, move the pen smoothly and keep the whole line inside the scanner&apos;s window.</translation>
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
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Start scanning&lt;/p&gt;&lt;/body&gt;</translation>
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
        <translation>Say Out Loud</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>TtsError::NO_INTERNET_CONNECTION</source>
        <translation>Reading aloud needs an internet connection.</translation>
    </message>
    <message>
        <source>TtsError::LANGUAGE_NOT_SUPPORTED</source>
        <translation>Reading aloud is not available for this language.</translation>
    </message>
    <message>
        <source>TtsError::GENERAL_ERROR</source>
        <translation>The speech service did not read the text aloud. Please try again later.</translation>
    </message>
    <message>
        <source>TtsError::NOT_SET_UP</source>
        <translation>Reading aloud is not set up: no speech service address has been configured.</translation>
    </message>
    <message>
        <source>Scanning tips</source>
        <translation>Scanning tips</translation>
    </message>
</context>
<context>
    <name>MiniMasterForm</name>
    <message>
        <source>DISCONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>Connect your scanner to start scanning</translation>
    </message>
    <message>
        <source>CONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>Scan a line of text to see it here</translation>
    </message>
</context>
<context>
    <name>MiniRightForm</name>
    <message>
        <source>Say Out Loud</source>
        <translation>Say Out Loud</translation>
    </message>
    <message>
        <source>hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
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
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Start scanning&lt;/p&gt;&lt;/body&gt;</translation>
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
        <translation>Translate</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Scanning tips</source>
        <translation>Scanning tips</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Reading speed:</source>
        <translation>Reading speed:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>Voice:</translation>
    </message>
    <message>
        <source>Insert after scan:</source>
        <translation>Insert after scan:</translation>
    </message>
    <message>
        <source>Insert on device click:</source>
        <translation>Insert on device click:</translation>
    </message>
    <message>
        <source>Insert between cells:</source>
        <translation>Insert between cells:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>SCANNING</translation>
    </message>
    <message>
        <source>Scanning Tips</source>
        <translation>Scanning Tips</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>Run software on startup</source>
        <translation>Run software on startup</translation>
    </message>
    <message>
        <source>SOFTWARE</source>
        <translation>SOFTWARE</translation>
    </message>
    <message>
        <source>Scanning tips &gt;&gt;</source>
        <translation>Scanning tips &gt;&gt;</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>HELP &amp;&amp; SUPPORT</source>
        <translation>HELP &amp;&amp; SUPPORT</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>Scanning hand</source>
        <translation>Scanning hand</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>Left handed</translation>
    </message>
    <message>
        <source>Right handed</source>
        <translation>Right handed</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Read aloud</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Type-in to extern program</source>
        <translation>Type into other applications</translation>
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
        <translation>Hold your scanner at a 45 - 60 degree angle.</translation>
    </message>
    <message>
        <source>(2)</source>
        <translation>(2)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;In order to catch the first and last words of the scan, start scanning a &lt;br/&gt;  little bit before the beginning of the text you wish to  scan and end&lt;br/&gt; your scanning movement after the end of the line.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;To catch the first and last words of the scan, start scanning a &lt;br/&gt; little before the beginning of the text you wish to scan and end&lt;br/&gt; your scanning movement after the end of the line.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(3)</source>
        <translation>(3)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Make sure the text you would like to scan is in the center of the tips &lt;br/&gt; when you start scanning (the scanner will continue following the line &lt;br/&gt; that it originally detected when scanning started, the one that was in the &lt;br/&gt; middle between the two tips.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Make sure the text you would like to scan is in the center of the tips &lt;br/&gt; when you start scanning (the scanner keeps following the line &lt;br/&gt; that it detected when scanning started, the one that was in the &lt;br/&gt; middle between the two tips).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(4)</source>
        <translation>(4)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p &gt;Scan in a fluid and quite quick motion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p &gt;Scan in a fluid and fairly quick motion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(5)</source>
        <translation>(5)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Avoid applying excessive pressure whilst scanning.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Avoid pressing too hard while scanning.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(6)</source>
        <translation>(6)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the following:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the following:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;have you chosen the correct hand setting? (Note that when using &lt;br/&gt; the left  hand option you would scan from right-to-left regardless of &lt;br/&gt; the text direction, holding your scanner as if upside down.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Have you chosen the correct hand setting? (Note that with &lt;br/&gt; the left hand option you scan from right to left whatever &lt;br/&gt; the text direction, holding your scanner as if upside down.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Have you set the correct language?</source>
        <translation>Have you set the correct language?</translation>
    </message>
    <message>
        <source>Is there a clear contrast between the text and background color?</source>
        <translation>Is there a clear contrast between the text and background color?</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Widget Side:</source>
        <translation>Widget side:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Allow sending anonymous usage statistics
and help improve your product</source>
        <translation>Allow sending anonymous usage statistics
and help improve your product</translation>
    </message>
    <message>
        <source>Automatically Look for updates (recommended)</source>
        <translation>Automatically look for updates (recommended)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:20px&quot;&gt;Scan a line of printed text. If the next appears correctly in box number 3&lt;br&gt;then the device is working properly.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:20px&quot;&gt;Scan a line of printed text. If the text appears correctly in box number 3 then the device is working properly.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1. Raw Image</source>
        <translation>1. Raw image</translation>
    </message>
    <message>
        <source>2. Normalized image</source>
        <translation>2. Normalized image</translation>
    </message>
    <message>
        <source>3. Recognized text</source>
        <translation>3. Recognized text</translation>
    </message>
    <message>
        <source>Text may be garbled.</source>
        <translation>Text may be garbled.</translation>
    </message>
    <message>
        <source>New to Lintervale? For a quick start</source>
        <translation>New to Quovi? For a quick start</translation>
    </message>
    <message>
        <source>Take the tour &gt;&gt;</source>
        <translation>Take the tour &gt;&gt;</translation>
    </message>
    <message>
        <source>For help, usage tips and tricks</source>
        <translation>For help, usage tips and tricks</translation>
    </message>
    <message>
        <source>Visit the help Center &gt;&gt;</source>
        <translation>Visit the Help Center &gt;&gt;</translation>
    </message>
    <message>
        <source>Still haven&apos;t found a solution?</source>
        <translation>Still haven&apos;t found a solution?</translation>
    </message>
    <message>
        <source>Contact support &gt;&gt;</source>
        <translation>Contact support &gt;&gt;</translation>
    </message>
    <message>
        <source>Running Lintervale Tamber </source>
        <translation>Running Quovi </translation>
    </message>
    <message>
        <source>Scanner firmware: </source>
        <translation>Scanner firmware: </translation>
    </message>
    <message>
        <source>Package version:</source>
        <translation>Package version:</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_BAD</source>
        <translation>You scanned too slowly</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_BAD</source>
        <translation>Your scan was jerky</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_TEXTOUT_BAD</source>
        <translation>Your scan is out of line</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_BAD</source>
        <translation>Your scan was too slow and jerky</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_TEXTOUT_BAD</source>
        <translation>Your scan was too slow and out of line</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_TEXTOUT_BAD</source>
        <translation>Your scan was jerky and out of line</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>Your scan was too slow, jerky and out of line</translation>
    </message>
    <message>
        <source>male</source>
        <translation>male</translation>
    </message>
    <message>
        <source>female</source>
        <translation>female</translation>
    </message>
    <message>
        <source>No Default</source>
        <translation>No Default</translation>
    </message>
</context>
<context>
    <name>QApp</name>
    <message>
        <source>UI</source>
        <translation>user interface</translation>
    </message>
    <message>
        <source>Your settings cannot be saved.</source>
        <translation>Your settings cannot be saved.</translation>
    </message>
    <message>
        <source>Quovi cannot write its settings. The choices you make are not kept once Quovi ends.</source>
        <translation>Quovi cannot write its settings. The choices you make are not kept once Quovi ends.</translation>
    </message>
    <message>
        <source>Scans cannot be received</source>
        <translation>Scans cannot be received</translation>
    </message>
    <message>
        <source>Another program holds port %1 on this computer, where Quovi receives the scans from the scanner engine. Quovi keeps trying; close that program to receive scans.</source>
        <translation>Another program holds port %1 on this computer, where Quovi receives the scans from the scanner engine. Quovi keeps trying; close that program to receive scans.</translation>
    </message>
    <message>
        <source>Some settings could not be read.</source>
        <translation>Some settings could not be read.</translation>
    </message>
    <message>
        <source>Quovi keeps the values it could read before the damage; the others are back to their defaults. Each damaged file is kept beside it as NAME.xml.damaged.</source>
        <translation>Quovi keeps the values it could read before the damage; the others are back to their defaults. Each damaged file is kept beside it as NAME.xml.damaged.</translation>
    </message>
    <message>
        <source>Quovi cannot write some of its settings files; the earlier copies stay in place. Your choices are kept.</source>
        <translation>Quovi cannot write some of its settings files; the earlier copies stay in place. Your choices are kept.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>To run tour you must connect a scanner first</source>
        <translation>To take the tour, connect a scanner first.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error Retriving Translation
 please check your internet connection</source>
        <translation>The translation could not be retrieved.
Please check your internet connection.</translation>
    </message>
    <message>
        <source>Say Out Loud</source>
        <translation>Say Out Loud</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
    </message>
    <message>
        <source>COPY_TOOLTIP_MSG</source>
        <translation>Copy the text</translation>
    </message>
    <message>
        <source>DELETE_TOOLTIP_MSG</source>
        <translation>Delete this scan</translation>
    </message>
    <message>
        <source>TRANSLATION_DISABLED_TOOLTIP_MSG</source>
        <translation>Translation is not available for this scan type or language</translation>
    </message>
    <message>
        <source>Scan Mode</source>
        <translation>Scan Mode</translation>
    </message>
    <message>
        <source>DISCONNECTED_TOOLTIP_MSG</source>
        <translation>The scanner is not connected. Click here for help.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Scan to other apps. Scanned
or translated text is typed in</source>
        <translation>Scan to other apps. Scanned
or translated text is typed in</translation>
    </message>
    <message>
        <source>Quovi App</source>
        <translation>Quovi App</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING_TOOLTIP_MSG</source>
        <translation>Something went wrong. Click for troubleshooting tips.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>numbers</translation>
    </message>
    <message>
        <source>table</source>
        <translation>table</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>barcode</translation>
    </message>
    <message>
        <source>click</source>
        <translation>click</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Translate %1</source>
        <translation>Translate %1</translation>
    </message>
    <message>
        <source>LANGUAGE_FROM_TO_STR</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Scan %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>[Image!]</source>
        <translation>[Image!]</translation>
    </message>
    <message>
        <source>[Click!]</source>
        <translation>[Click!]</translation>
    </message>
    <message>
        <source>[Empty Scan]</source>
        <translation>[Empty Scan]</translation>
    </message>
    <message>
        <source>Translation is unavailable for the current scanning language.</source>
        <translation>Translation is unavailable for the current scanning language.</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Help and support</translation>
    </message>
    <message>
        <source>Translation needs an internet connection.</source>
        <translation>Translation needs an internet connection.</translation>
    </message>
    <message>
        <source>Reading aloud needs an internet connection.</source>
        <translation>Reading aloud needs an internet connection.</translation>
    </message>
</context>
<context>
    <name>QuestionMarkMenuForm</name>
    <message>
        <source>Find answers</source>
        <translation>Find answers</translation>
    </message>
    <message>
        <source>Connect Scanner ...</source>
        <translation>Connect Scanner ...</translation>
    </message>
    <message>
        <source>Tour ...</source>
        <translation>Tour ...</translation>
    </message>
    <message>
        <source>Contact support ...</source>
        <translation>Contact support ...</translation>
    </message>
</context>
<context>
    <name>ScanToAppMsgForm</name>
    <message>
        <source>Scan into external application</source>
        <translation>Scan into external application</translation>
    </message>
    <message>
        <source>Place the cursor in the target application i.e. word and scan your text.</source>
        <translation>Place the cursor in the target application i.e. word and scan your text.</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Don&apos;t show again</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>The support page cannot be opened yet.</source>
        <translation>The support page cannot be opened yet.</translation>
    </message>
    <message>
        <source>The help centre cannot be opened yet.</source>
        <translation>The help centre cannot be opened yet.</translation>
    </message>
    <message>
        <source>Its web address has not been set on this computer. Whoever installed Quovi here, usually your administrator, can add it to Quovi&apos;s service settings.</source>
        <translation>Its web address has not been set on this computer. Whoever installed Quovi here, usually your administrator, can add it to Quovi&apos;s service settings.</translation>
    </message>
    <message>
        <source>The page could not be opened.</source>
        <translation>The page could not be opened.</translation>
    </message>
    <message>
        <source>No web browser opened it. Check that a web browser is installed and set as the default one, then try again.</source>
        <translation>No web browser opened it. Check that a web browser is installed and set as the default one, then try again.</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>version:</source>
        <translation>version:</translation>
    </message>
    <message>
        <source>package version:</source>
        <translation>package version:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>%1%2, please wait...</source>
        <translation>%1%2, please wait...</translation>
    </message>
</context>
<context>
    <name>TourForm</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>The scanned text will appear here.</source>
        <translation>The scanned text will appear here.</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>Left handed</translation>
    </message>
    <message>
        <source>Right handed</source>
        <translation>Right handed</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>QUICK START</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Scanning tips &gt;&gt;</source>
        <translation>Scanning tips &gt;&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Error Retriving Translation
 please check your internet connection</source>
        <translation>The translation could not be retrieved.
Please check your internet connection.</translation>
    </message>
    <message>
        <source>TOUR_FROM_LANG_TRANS</source>
        <translation>Scan a word in %1 and see it translated</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>&lt;center&gt;Connect your Scanner&lt;/center&gt;</source>
        <translation>&lt;center&gt;Connect your Scanner&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Click to choose your connection:&lt;/center&gt;</source>
        <translation>&lt;center&gt;Click to choose your connection:&lt;/center&gt;</translation>
    </message>
    <message>
        <source>USB
Cable</source>
        <translation>USB
Cable</translation>
    </message>
    <message>
        <source>Embedded
Bluetooth</source>
        <translation>Built-in
Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth
Dongle</source>
        <translation>Bluetooth
Dongle</translation>
    </message>
    <message>
        <source>&lt;center&gt;Searching for scanner via USB&lt;/center&gt;</source>
        <translation>&lt;center&gt;Searching for scanner via USB&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Plug in your scanner&lt;br&gt;
to continue</source>
        <translation>Plug in your scanner&lt;br&gt;
to continue</translation>
    </message>
    <message>
        <source>&lt;center&gt;Connect Bluetooth Dongle&lt;/center&gt;</source>
        <translation>&lt;center&gt;Connect Bluetooth Dongle&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Plug in the bluetooth&lt;br&gt;dongle you received&lt;br&gt;with your Scanner</source>
        <translation>Plug in the Bluetooth&lt;br&gt;dongle you received&lt;br&gt;with your scanner</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/help.png&quot;/&gt;&lt;span style=&quot; font-size:14px; color:#COLMAP_A;&quot;&gt; Troubleshoot &lt;/span&gt;&lt;img src=&quot;:/Images/tour/Images/tour/arrow-right-blue.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/help.png&quot;/&gt;&lt;span style=&quot; font-size:14px; color:#COLMAP_A;&quot;&gt; Troubleshoot &lt;/span&gt;&lt;img src=&quot;:/Images/tour/Images/tour/arrow-right-blue.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/circle_check_small_blue.png&quot; width=&quot;17&quot; height=&quot;17&quot;/&gt;&amp;nbsp;&amp;nbsp;Bluetooth is activated&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/circle_check_small_blue.png&quot; width=&quot;17&quot; height=&quot;17&quot;/&gt;&amp;nbsp;&amp;nbsp;Bluetooth is on&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn on your Scanner</source>
        <translation>Turn on your scanner</translation>
    </message>
    <message>
        <source>Press Scanner against a&lt;br&gt;surface for 3 seconds</source>
        <translation>Press the scanner against a&lt;br&gt;surface for 3 seconds</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png&quot;/&gt; Open &lt;span style=&quot; text-decoration: underline; color:#COLMAP_A;&quot;&gt;my Bluetooth devices&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Turn on the Bluetooth and&lt;br/&gt; select your Scanner&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png&quot;/&gt; Open &lt;span style=&quot; text-decoration: underline; color:#COLMAP_A;&quot;&gt;my Bluetooth devices&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Turn on Bluetooth and&lt;br/&gt; select your scanner&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Scanner is connected successfully&lt;/center&gt;</source>
        <translation>&lt;center&gt;Scanner connected successfully&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Scanning hand</source>
        <translation>Scanning hand</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Input language</source>
        <translation>Input language</translation>
    </message>
    <message>
        <source>Allow sending anonymous usage statistics and help improve your product</source>
        <translation>Allow sending anonymous usage statistics and help improve your product</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Try for yourself!</source>
        <translation>Try for yourself!</translation>
    </message>
    <message>
        <source>Use Lintervale to scan a line of text and see if appear below:</source>
        <translation>Use Quovi to scan a line of text and see it appear below:</translation>
    </message>
    <message>
        <source>Text may be garbled.</source>
        <translation>Text may be garbled.</translation>
    </message>
    <message>
        <source>Scan text to word processor</source>
        <translation>Scan text into a word processor</translation>
    </message>
    <message>
        <source>Use Lintervale in closed mode to scan to any application,
such as Microsoft™ Word™. Scanned content is placed in
the text cursor position. Try below:</source>
        <translation>Use Quovi in closed mode to scan into any application,
such as Microsoft™ Word™. Scanned content is placed at
the text cursor position. Try below:</translation>
    </message>
    <message>
        <source>Translate Words</source>
        <translation>Translate Words</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale provides immediate translation to over 50 languages,&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi provides immediate translation into over 50 languages,&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;scan a single word to see it in action:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;scan a single word to see it in action:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Images</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can also scan handwriting or special symbols.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can also scan handwriting or special symbols.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Try it out:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Try it out:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Say out loud</source>
        <translation>Say out loud</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale can read your texts, make sure your speaker are on:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi can read your texts aloud. Make sure your speakers are on:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale also scans barcodes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi also scans barcodes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale also scans barcodes. Try it now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi also scans barcodes. Try it now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The magic</source>
        <translation>The magic</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan a line of text to see the magic under the hood:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan a line of text to see the magic under the hood:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TypingFailures</name>
    <message>
        <source>TYPING_NO_DESTINATION_MSG</source>
        <translation>The scan was not typed: no other application&apos;s window is open to type into.</translation>
    </message>
    <message>
        <source>TYPING_UNKNOWN_OWNER_MSG</source>
        <translation>The scan was not typed: the window in front does not tell which application it belongs to.</translation>
    </message>
    <message>
        <source>TYPING_NOT_ACTIVATED_MSG</source>
        <translation>The scan was not typed: the application to type into could not be brought to the front.</translation>
    </message>
    <message>
        <source>TYPING_UNAVAILABLE_MSG</source>
        <translation>Scans cannot be typed into other applications on this desktop.</translation>
    </message>
    <message>
        <source>TYPING_NOT_WHOLE_MSG</source>
        <translation>Some characters of the scan could not be typed.</translation>
    </message>
</context>
<context>
    <name>UpdateHelper</name>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>Do you want to update?</translation>
    </message>
    <message>
        <source>The update was not started: its origin cannot be verified on this system.</source>
        <translation>The update was not started: its origin cannot be verified on this system.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>can&apos;t check for updates</source>
        <translation>Could not check for updates.</translation>
    </message>
    <message>
        <source>url Error</source>
        <translation>The update information could not be read.</translation>
    </message>
    <message>
        <source>cant Save file</source>
        <translation>Could not save the update: an earlier download could not be removed.</translation>
    </message>
    <message>
        <source>can&apos;t Save file</source>
        <translation>Could not save the update.</translation>
    </message>
</context>
</TS>
