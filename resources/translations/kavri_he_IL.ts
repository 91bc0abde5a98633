<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en_US">
<context>
    <name>AutoUpdate</name>
    <message>
        <source>A new version of Lintervale is available....</source>
        <translation>גרסה חדשה של Quovi זמינה.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>חפש עדכונים באופן אוטומטי</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>הורד עדכון</translation>
    </message>
</context>
<context>
    <name>BarcodeDialog</name>
    <message>
        <source>Barcode</source>
        <translation>ברקוד</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>אל תציג שוב</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>CheckSettingsDialog</name>
    <message>
        <source>Right handed</source>
        <translation>ימני</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>אל תציג שוב</translation>
    </message>
    <message>
        <source>Having trouble scanning? Please make sure the settings are correct. </source>
        <translation>נתקלת בבעיות בסריקה? אנא ודא שההגדרות נכונות. </translation>
    </message>
    <message>
        <source>Scanning hand:</source>
        <translation>יד סורקת:</translation>
    </message>
    <message>
        <source>Scanning language:</source>
        <translation>שפת סריקה:</translation>
    </message>
    <message>
        <source>Scan type:</source>
        <translation>סוג סריקה:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Scanning Tips</source>
        <translation>טיפים לסריקה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>שמאלי</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>ברקוד</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>מספרים</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>Current settings:</source>
        <translation>הגדרות נוכחיות:</translation>
    </message>
</context>
<context>
    <name>ContactUsForm</name>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>תיאור:</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>דוא&quot;ל: </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:22px;&quot;&gt;Please provide a detailed discription of the problem.&lt;br/&gt;The support team will contact you at the provided email address.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:22px;&quot;&gt;אנא תאר את הבעיה בפירוט.&lt;br/&gt;צוות התמיכה ייצור איתך קשר בכתובת הדוא&quot;ל שמסרת.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>שלח</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>פנייה לתמיכה</translation>
    </message>
    <message>
        <source>Include that last scan in the support request, to help</source>
        <translation>צרף את הסריקה האחרונה לבקשה, כדי לעזור</translation>
    </message>
    <message>
        <source>the support team to better investigate.</source>
        <translation>לצוות התמיכה לבדוק את הבעיה טוב יותר.</translation>
    </message>
    <message>
        <source>All fields required ...</source>
        <translation>יש למלא את כל השדות ...</translation>
    </message>
    <message>
        <source>Vaild email required ...</source>
        <translation>נדרשת כתובת דוא&quot;ל תקינה ...</translation>
    </message>
    <message>
        <source>Sending ...</source>
        <translation>שולח ...</translation>
    </message>
    <message>
        <source>ERROR_MSG ...</source>
        <translation>לא ניתן היה לשלוח את הבקשה. אנא נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>SUCCESS MSG ...</source>
        <translation>תודה! הבקשה נשלחה. צוות התמיכה ייצור איתך קשר בקרוב.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
</context>
<context>
    <name>DropDownMenuForm</name>
    <message>
        <source>Scan Type:</source>
        <translation>סוג סריקה:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <source>Translate to:</source>
        <translation>תרגום ל:</translation>
    </message>
    <message>
        <source>Read Aloud:</source>
        <translation>הקראה בקול:</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>הגדרות...</translation>
    </message>
    <message>
        <source>Close Quovi</source>
        <translation>סגור את Quovi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>מספרים</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>ברקוד</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>הצג הכול</translation>
    </message>
    <message>
        <source>Wireless:</source>
        <translation>אלחוטי:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>On</source>
        <translation>פועל</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
</context>
<context>
    <name>EngineHostController</name>
    <message>
        <source>The application engine could not start</source>
        <translation>לא ניתן היה להפעיל את מנוע היישום</translation>
    </message>
    <message>
        <source>ENGINEHOST_PROBLEM_TYPE</source>
        <translation>מנוע הסריקה הפסיק לעבוד.</translation>
    </message>
    <message>
        <source>ENGINEHOST_PROBLEM_EXPLAINATION</source>
        <translation>Quovi ניסה להפעיל אותו מחדש כמה פעמים ללא הצלחה. אנא הפעל את Quovi שוב.</translation>
    </message>
    <message>
        <source>The scanning engine could not be started.</source>
        <translation>לא ניתן היה להפעיל את מנוע הסריקה.</translation>
    </message>
    <message>
        <source>Quovi looked for it at %1: %2. No scans can arrive; everything else keeps working.</source>
        <translation>Quovi חיפש אותו ב־%1: %2. סריקות לא יתקבלו; כל השאר ממשיך לעבוד.</translation>
    </message>
</context>
<context>
    <name>ErrorMessageForm</name>
    <message>
        <source>If it persists see&lt;a href=&quot;#&quot; style=&quot;text-decoration:none; color:#COLMAP_B;&quot;&gt; how to troubleshoot &lt;img height=&quot;14&quot; width=&quot;14&quot; src=&quot;:/Images/Icons/Images/icon/up_arrow_KAVRI.png&quot;/&gt;&lt;/a&gt;&lt;br/&gt;or contact support</source>
        <translation>אם הבעיה נמשכת, עיין ב&lt;a href=&quot;#&quot; style=&quot;text-decoration:none; color:#COLMAP_B;&quot;&gt; פתרון בעיות &lt;img height=&quot;14&quot; width=&quot;14&quot; src=&quot;:/Images/Icons/Images/icon/up_arrow_KAVRI.png&quot;/&gt;&lt;/a&gt;&lt;br/&gt;או פנה לתמיכה</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>הצג פרטים</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>הסתר פרטים</translation>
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
&lt;p dir=&quot;rtl&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;כדי להשתמש ב-Quovi לסריקה לתוך יישומים חיצוניים, יש להעניק ל-Quovi הרשאות נגישות. &lt;/span&gt;&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;אנא לחץ על &amp;quot;הגדר הרשאות&amp;quot; כדי להתחיל את השלבים הבאים: &lt;/span&gt;&lt;/p&gt;
&lt;ol dir=&quot;rtl&quot; style=&quot;margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li style=&quot; margin-top:12px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;תיבת הדו-שיח &amp;quot;Accessibility Access (Events)&amp;quot; תיפתח אוטומטית &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;לחץ על &amp;quot;open system Preferences&amp;quot; בתיבת דו-שיח זו &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;תיבת הדו-שיח &amp;quot;Security &amp;amp; Privacy&amp;quot; תיפתח &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;סמן את כל יישומי Quovi בחלונית הימנית של תיבת הדו-שיח &amp;quot;Security &amp;amp; Privacy&amp;quot; &lt;/li&gt;
&lt;li style=&quot; margin-top:0px; margin-bottom:12px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;סגור את תיבת הדו-שיח &amp;quot;Security &amp;amp; Privacy&amp;quot; &lt;/li&gt;&lt;/ol&gt;
&lt;p dir=&quot;rtl&quot; style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;למידע נוסף &lt;a href=&quot;#&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;לחץ כאן &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Configure permissions</source>
        <translation>הגדר הרשאות</translation>
    </message>
</context>
<context>
    <name>GlobalSettings</name>
    <message>
        <source>Line feed</source>
        <translation>ירידת שורה</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>חזרה לתחילת השורה</translation>
    </message>
    <message>
        <source>Horizontal tab</source>
        <translation>טאב אופקי</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>רווח</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>propagating settings</source>
        <translation>הגדרות לכל החלונות</translation>
    </message>
    <message>
        <source>languages</source>
        <translation>שפות</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>user settings</source>
        <translation>הגדרות משתמש</translation>
    </message>
    <message>
        <source>package data</source>
        <translation>נתוני חבילה</translation>
    </message>
    <message>
        <source>network settings</source>
        <translation>הגדרות רשת</translation>
    </message>
    <message>
        <source>application settings</source>
        <translation>הגדרות יישום</translation>
    </message>
</context>
<context>
    <name>GuideForm</name>
    <message>
        <source>Your scan is out of line</source>
        <translation>הסריקה שלך יצאה מהשורה</translation>
    </message>
    <message>
        <source>For better results, keep the scanned line between the two sharp ends of the clear tip as shown above.</source>
        <translation>לתוצאות טובות יותר, שמור על השורה הסרוקה בין שני הקצוות החדים של הקצה השקוף, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>SCANNING TIP</source>
        <translation>טיפ לסריקה</translation>
    </message>
    <message>
        <source>Ok, Got it!</source>
        <translation>בסדר, הבנתי!</translation>
    </message>
    <message>
        <source>Ok, Got it! </source>
        <translation>בסדר, הבנתי! </translation>
    </message>
    <message>
        <source>Your actual scan:</source>
        <translation>הסריקה שלך בפועל:</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_BAD</source>
        <translation>סרקת לאט מדי</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_BAD</source>
        <translation>לתוצאות טובות יותר, הזז את הסורק לאורך השורה בקצב אחיד ומהיר יותר, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>SLOW_BAD_FILE</source>
        <translation>scanning-tip-slow.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_BAD</source>
        <translation>הסריקה שלך הייתה קטועה</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_JERKY_BAD</source>
        <translation>לתוצאות טובות יותר, החלק את הסורק לאורך השורה בתנועה רציפה אחת וללא עצירות, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>JERKY_BAD_FILE</source>
        <translation>scanning-tip-jerky.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_TEXTOUT_BAD</source>
        <translation>הסריקה שלך יצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_TEXTOUT_BAD</source>
        <translation>לתוצאות טובות יותר, שמור על השורה הסרוקה בין שני הקצוות החדים של הקצה השקוף, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_BAD</source>
        <translation>הסריקה שלך הייתה איטית מדי וקטועה</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_JERKY_BAD</source>
        <translation>לתוצאות טובות יותר, הזז את הסורק בקצב אחיד ומהיר יותר, בתנועה רציפה אחת וללא עצירות, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>SLOW_JERKY_BAD_FILE</source>
        <translation>scanning-tip-slow-jerky.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_TEXTOUT_BAD</source>
        <translation>הסריקה שלך הייתה איטית מדי ויצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_TEXTOUT_BAD</source>
        <translation>לתוצאות טובות יותר, סרוק בקצב מהיר יותר ושמור על השורה הסרוקה בין שני הקצוות החדים של הקצה השקוף, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>SLOW_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-slow-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_TEXTOUT_BAD</source>
        <translation>הסריקה שלך הייתה קטועה ויצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_JERKY_TEXTOUT_BAD</source>
        <translation>לתוצאות טובות יותר, החלק את הסורק בתנועה רציפה אחת ושמור על השורה הסרוקה בין שני הקצוות החדים של הקצה השקוף, כפי שמוצג למעלה.</translation>
    </message>
    <message>
        <source>JERKY_TEXTOUT_BAD_FILE</source>
        <translation>scanning-tip-jerky-out-of-line.mov</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>הסריקה שלך הייתה איטית מדי, קטועה ויצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_SOLUTION_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>לתוצאות טובות יותר, החלק את הסורק בקצב מהיר יותר בתנועה רציפה אחת ושמור על השורה הסרוקה בין שני הקצוות החדים של הקצה השקוף, כפי שמוצג למעלה.</translation>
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
        <translation>לא ניתן היה ליצור תיקייה: </translation>
    </message>
    <message>
        <source>Could not find file: </source>
        <translation>הקובץ לא נמצא: </translation>
    </message>
    <message>
        <source>Could not write to file: </source>
        <translation>לא ניתן היה לכתוב לקובץ: </translation>
    </message>
</context>
<context>
    <name>InstallationForm</name>
    <message>
        <source>SETUP</source>
        <translation>התקנה</translation>
    </message>
    <message>
        <source>&lt;center&gt;Complete the installation&lt;/center&gt;</source>
        <translation>&lt;div dir=&quot;rtl&quot; align=&quot;center&quot;&gt;השלם את ההתקנה&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Please approve Administrator permission&lt;br /&gt;if asked to do so.&lt;/center&gt;</source>
        <translation>&lt;div dir=&quot;rtl&quot; align=&quot;center&quot;&gt;אנא אשר הרשאות מנהל מערכת&lt;br /&gt;אם תתבקש לעשות זאת.&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Complete Installation</source>
        <translation>השלם התקנה</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installing&lt;/center&gt;</source>
        <translation>&lt;div dir=&quot;rtl&quot; align=&quot;center&quot;&gt;מתקין&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;This will only take a moment...&lt;/center&gt;</source>
        <translation>&lt;div dir=&quot;rtl&quot; align=&quot;center&quot;&gt;זה ייקח רק רגע...&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installation Complete&lt;/center&gt;</source>
        <translation>&lt;div dir=&quot;rtl&quot; align=&quot;center&quot;&gt;ההתקנה הושלמה&lt;/div&gt;</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>התחל לסרוק</translation>
    </message>
    <message>
        <source>&lt;center&gt;Installation Failed&lt;/center&gt;</source>
        <translation>&lt;div dir=&quot;rtl&quot; align=&quot;center&quot;&gt;ההתקנה נכשלה&lt;/div&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;center&quot;&gt;please reinstall&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p dir=&quot;rtl&quot; align=&quot;center&quot;&gt;אנא התקן את Quovi מחדש.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>INSTALL_PROBLEM_TYPE</source>
        <translation>Quovi לא הצליח להשלים את ההתקנה.</translation>
    </message>
    <message>
        <source>INSTALL_PROBLEM_EXPLAINATION</source>
        <translation>חלק מהקבצים או מהתיקיות חסרים או שלא ניתן לכתוב אליהם. אנא התקן את Quovi מחדש.</translation>
    </message>
</context>
<context>
    <name>MessageForm</name>
    <message>
        <source>scanning tips</source>
        <translation>טיפים לסריקה</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::OK</source>
        <translation>סריקה טובה!</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_BAD</source>
        <translation>סרוק במהירות אחידה ומתונה.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::JERKY_BAD</source>
        <translation>הזז את העט בתנועה חלקה וללא עצירות.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::TEXTOUT_BAD</source>
        <translation>שמור על כל השורה בתוך חלון הסורק.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_JERKY_BAD</source>
        <translation>סרוק במהירות אחידה ובתנועה חלקה.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_TEXTOUT_BAD</source>
        <translation>סרוק במהירות אחידה ושמור על כל השורה בתוך חלון הסורק.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::JERKY_TEXTOUT_BAD</source>
        <translation>הזז את העט בתנועה חלקה ושמור על כל השורה בתוך חלון הסורק.</translation>
    </message>
    <message>
        <source>enumValidationResultStatus::SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>סרוק במהירות אחידה ובתנועה חלקה ושמור על כל השורה בתוך חלון הסורק.</translation>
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
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;התחל לסרוק&lt;/p&gt;&lt;/body&gt;</translation>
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
        <translation>הקרא בקול</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>תרגם</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ל</translation>
    </message>
    <message>
        <source>TtsError::NO_INTERNET_CONNECTION</source>
        <translation>הקראה בקול דורשת חיבור לאינטרנט.</translation>
    </message>
    <message>
        <source>TtsError::LANGUAGE_NOT_SUPPORTED</source>
        <translation>הקראה בקול אינה זמינה בשפה זו.</translation>
    </message>
    <message>
        <source>TtsError::GENERAL_ERROR</source>
        <translation>שירות ההקראה לא הקריא את הטקסט. אנא נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>TtsError::NOT_SET_UP</source>
        <translation>ההקראה בקול אינה מוגדרת: לא הוגדרה כתובת של שירות הקראה.</translation>
    </message>
    <message>
        <source>Scanning tips</source>
        <translation>טיפים לסריקה</translation>
    </message>
</context>
<context>
    <name>MiniMasterForm</name>
    <message>
        <source>DISCONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>חבר את הסורק כדי להתחיל לסרוק</translation>
    </message>
    <message>
        <source>CONNECTED_SCAN_SCANNING_TEXT</source>
        <translation>סרוק שורת טקסט כדי לראות אותה כאן</translation>
    </message>
</context>
<context>
    <name>MiniRightForm</name>
    <message>
        <source>Say Out Loud</source>
        <translation>הקרא בקול</translation>
    </message>
    <message>
        <source>hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ל</translation>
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
&lt;p style=&quot;color:#2c3d4c; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;התחל לסרוק&lt;/p&gt;&lt;/body&gt;</translation>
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
        <translation>תרגם</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>Scanning tips</source>
        <translation>טיפים לסריקה</translation>
    </message>
</context>
<context>
    <name>PreferencesForm</name>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאל</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימין</translation>
    </message>
    <message>
        <source>Reading speed:</source>
        <translation>מהירות הקראה:</translation>
    </message>
    <message>
        <source>Voice:</source>
        <translation>קול:</translation>
    </message>
    <message>
        <source>Insert after scan:</source>
        <translation>הוסף אחרי סריקה:</translation>
    </message>
    <message>
        <source>Insert on device click:</source>
        <translation>הוסף בלחיצה על המכשיר:</translation>
    </message>
    <message>
        <source>Insert between cells:</source>
        <translation>הוסף בין תאים:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>סריקה</translation>
    </message>
    <message>
        <source>Scanning Tips</source>
        <translation>טיפים לסריקה</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>שפת הממשק:</translation>
    </message>
    <message>
        <source>Run software on startup</source>
        <translation>הפעל את התוכנה בעת ההפעלה</translation>
    </message>
    <message>
        <source>SOFTWARE</source>
        <translation>תוכנה</translation>
    </message>
    <message>
        <source>Scanning tips &gt;&gt;</source>
        <translation>טיפים לסריקה &gt;&gt;</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>תרגול</translation>
    </message>
    <message>
        <source>HELP &amp;&amp; SUPPORT</source>
        <translation>עזרה ותמיכה</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Scanning hand</source>
        <translation>יד סורקת</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>שמאלי</translation>
    </message>
    <message>
        <source>Right handed</source>
        <translation>ימני</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>הקראה בקול</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>איטי</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>מהיר</translation>
    </message>
    <message>
        <source>Type-in to extern program</source>
        <translation>הקלדה ליישומים אחרים</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>סורק</translation>
    </message>
    <message>
        <source>(1)</source>
        <translation>(1)</translation>
    </message>
    <message>
        <source>Hold your scanner at a 45 - 60 degree angle.</source>
        <translation>החזק את הסורק בזווית של 45 - 60 מעלות.</translation>
    </message>
    <message>
        <source>(2)</source>
        <translation>(2)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;In order to catch the first and last words of the scan, start scanning a &lt;br/&gt;  little bit before the beginning of the text you wish to  scan and end&lt;br/&gt; your scanning movement after the end of the line.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;כדי שהמילה הראשונה והאחרונה ייקלטו, התחל לסרוק&lt;br/&gt;מעט לפני תחילת הטקסט שברצונך לסרוק וסיים&lt;br/&gt;את תנועת הסריקה אחרי סוף השורה.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(3)</source>
        <translation>(3)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;Make sure the text you would like to scan is in the center of the tips &lt;br/&gt; when you start scanning (the scanner will continue following the line &lt;br/&gt; that it originally detected when scanning started, the one that was in the &lt;br/&gt; middle between the two tips.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;ודא שהטקסט שברצונך לסרוק נמצא במרכז בין הקצוות&lt;br/&gt;כשאתה מתחיל לסרוק (הסורק ממשיך לעקוב אחרי השורה&lt;br/&gt;שזיהה בתחילת הסריקה, זו שהייתה&lt;br/&gt;באמצע בין שני הקצוות).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(4)</source>
        <translation>(4)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p &gt;Scan in a fluid and quite quick motion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p &gt;סרוק בתנועה רציפה ומהירה למדי.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(5)</source>
        <translation>(5)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Avoid applying excessive pressure whilst scanning.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;הימנע מלחץ חזק מדי בזמן הסריקה.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>(6)</source>
        <translation>(6)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Check the following:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;בדוק את הדברים הבאים:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;have you chosen the correct hand setting? (Note that when using &lt;br/&gt; the left  hand option you would scan from right-to-left regardless of &lt;br/&gt; the text direction, holding your scanner as if upside down.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:15px&quot;&gt;האם בחרת את הגדרת היד הנכונה? (שים לב שבהגדרת&lt;br/&gt;יד שמאל סורקים מימין לשמאל, ללא קשר&lt;br/&gt;לכיוון הטקסט, כשהסורק מוחזק כאילו הפוך.)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Have you set the correct language?</source>
        <translation>האם הגדרת את השפה הנכונה?</translation>
    </message>
    <message>
        <source>Is there a clear contrast between the text and background color?</source>
        <translation>האם יש ניגודיות ברורה בין הטקסט לצבע הרקע?</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>ממשק</translation>
    </message>
    <message>
        <source>Widget Side:</source>
        <translation>צד הווידג&apos;ט:</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>עדכונים</translation>
    </message>
    <message>
        <source>Allow sending anonymous usage statistics
and help improve your product</source>
        <translation>אפשר שליחת סטטיסטיקות שימוש אנונימיות
ועזור לשפר את המוצר</translation>
    </message>
    <message>
        <source>Automatically Look for updates (recommended)</source>
        <translation>חפש עדכונים באופן אוטומטי (מומלץ)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:20px&quot;&gt;Scan a line of printed text. If the next appears correctly in box number 3&lt;br&gt;then the device is working properly.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:20px&quot;&gt;סרוק שורה של טקסט מודפס. אם הטקסט מופיע נכון בתיבה מספר 3, המכשיר פועל כראוי.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1. Raw Image</source>
        <translation>1. תמונה גולמית</translation>
    </message>
    <message>
        <source>2. Normalized image</source>
        <translation>2. תמונה מנורמלת</translation>
    </message>
    <message>
        <source>3. Recognized text</source>
        <translation>3. טקסט מזוהה</translation>
    </message>
    <message>
        <source>Text may be garbled.</source>
        <translation>ייתכן שהטקסט משובש.</translation>
    </message>
    <message>
        <source>New to Lintervale? For a quick start</source>
        <translation>חדש ב-Quovi? להתחלה מהירה</translation>
    </message>
    <message>
        <source>Take the tour &gt;&gt;</source>
        <translation>צא לסיור &gt;&gt;</translation>
    </message>
    <message>
        <source>For help, usage tips and tricks</source>
        <translation>לעזרה, טיפים וטריקים</translation>
    </message>
    <message>
        <source>Visit the help Center &gt;&gt;</source>
        <translation>בקר במרכז העזרה &gt;&gt;</translation>
    </message>
    <message>
        <source>Still haven&apos;t found a solution?</source>
        <translation>עדיין לא מצאת פתרון?</translation>
    </message>
    <message>
        <source>Contact support &gt;&gt;</source>
        <translation>פנייה לתמיכה &gt;&gt;</translation>
    </message>
    <message>
        <source>Running Lintervale Tamber </source>
        <translation>גרסת Quovi </translation>
    </message>
    <message>
        <source>Scanner firmware: </source>
        <translation>קושחת הסורק: </translation>
    </message>
    <message>
        <source>Package version:</source>
        <translation>גרסת חבילה:</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_BAD</source>
        <translation>סרקת לאט מדי</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_BAD</source>
        <translation>הסריקה שלך הייתה קטועה</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_TEXTOUT_BAD</source>
        <translation>הסריקה שלך יצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_BAD</source>
        <translation>הסריקה שלך הייתה איטית מדי וקטועה</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_TEXTOUT_BAD</source>
        <translation>הסריקה שלך הייתה איטית מדי ויצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_JERKY_TEXTOUT_BAD</source>
        <translation>הסריקה שלך הייתה קטועה ויצאה מהשורה</translation>
    </message>
    <message>
        <source>GUIDE_PROBLEM_SLOW_JERKY_TEXTOUT_BAD</source>
        <translation>הסריקה שלך הייתה איטית מדי, קטועה ויצאה מהשורה</translation>
    </message>
    <message>
        <source>male</source>
        <translation>קול גברי</translation>
    </message>
    <message>
        <source>female</source>
        <translation>קול נשי</translation>
    </message>
    <message>
        <source>No Default</source>
        <translation>אין ברירת מחדל</translation>
    </message>
</context>
<context>
    <name>QApp</name>
    <message>
        <source>UI</source>
        <translation>ממשק משתמש</translation>
    </message>
    <message>
        <source>Your settings cannot be saved.</source>
        <translation>לא ניתן לשמור את ההגדרות שלך.</translation>
    </message>
    <message>
        <source>Quovi cannot write its settings. The choices you make are not kept once Quovi ends.</source>
        <translation>Quovi אינו יכול לכתוב את ההגדרות שלו. הבחירות שלך לא יישמרו לאחר סגירת Quovi.</translation>
    </message>
    <message>
        <source>Scans cannot be received</source>
        <translation>לא ניתן לקבל סריקות</translation>
    </message>
    <message>
        <source>Another program holds port %1 on this computer, where Quovi receives the scans from the scanner engine. Quovi keeps trying; close that program to receive scans.</source>
        <translation>תוכנה אחרת תופסת במחשב זה את היציאה (port) %1, שדרכה Quovi מקבל את הסריקות ממנוע הסריקה. Quovi ממשיך לנסות; סגרו את התוכנה הזו כדי לקבל סריקות.</translation>
    </message>
    <message>
        <source>Some settings could not be read.</source>
        <translation>לא ניתן היה לקרוא חלק מההגדרות.</translation>
    </message>
    <message>
        <source>Quovi keeps the values it could read before the damage; the others are back to their defaults. Each damaged file is kept beside it as NAME.xml.damaged.</source>
        <translation>Quovi שומר את הערכים שהצליח לקרוא לפני המקום הפגום; השאר חזרו לערכי ברירת המחדל. כל קובץ פגום נשמר לצדו בשם ‎NAME.xml.damaged.</translation>
    </message>
    <message>
        <source>Quovi cannot write some of its settings files; the earlier copies stay in place. Your choices are kept.</source>
        <translation>Quovi אינו יכול לכתוב חלק מקובצי ההגדרות שלו; העותקים הקודמים נשארים במקומם. הבחירות שלך נשמרו.</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>To run tour you must connect a scanner first</source>
        <translation>כדי לצאת לסיור, חבר תחילה סורק.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Error Retriving Translation
 please check your internet connection</source>
        <translation>לא ניתן היה לקבל את התרגום.
אנא בדוק את החיבור לאינטרנט.</translation>
    </message>
    <message>
        <source>Say Out Loud</source>
        <translation>הקרא בקול</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>תרגם</translation>
    </message>
    <message>
        <source>to</source>
        <translation>ל</translation>
    </message>
    <message>
        <source>COPY_TOOLTIP_MSG</source>
        <translation>העתק את הטקסט</translation>
    </message>
    <message>
        <source>DELETE_TOOLTIP_MSG</source>
        <translation>מחק סריקה זו</translation>
    </message>
    <message>
        <source>TRANSLATION_DISABLED_TOOLTIP_MSG</source>
        <translation>תרגום אינו זמין לסוג סריקה זה או לשפה זו</translation>
    </message>
    <message>
        <source>Scan Mode</source>
        <translation>מצב סריקה</translation>
    </message>
    <message>
        <source>DISCONNECTED_TOOLTIP_MSG</source>
        <translation>הסורק אינו מחובר. לחץ כאן לעזרה.</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזער</translation>
    </message>
    <message>
        <source>Scan to other apps. Scanned
or translated text is typed in</source>
        <translation>סריקה ליישומים אחרים. טקסט סרוק
או מתורגם מוקלד בהם</translation>
    </message>
    <message>
        <source>Quovi App</source>
        <translation>יישום Quovi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>סוללה</translation>
    </message>
    <message>
        <source>TROUBLESHOOTING_TOOLTIP_MSG</source>
        <translation>משהו השתבש. לחץ לקבלת טיפים לפתרון בעיות.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>image</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>מספרים</translation>
    </message>
    <message>
        <source>table</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>ברקוד</translation>
    </message>
    <message>
        <source>click</source>
        <translation>לחיצה</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>סורק...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>מנותק</translation>
    </message>
    <message>
        <source>Translate %1</source>
        <translation>תרגום %1</translation>
    </message>
    <message>
        <source>LANGUAGE_FROM_TO_STR</source>
        <translation>מ%1 ל%2</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>סריקת %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>בשפה: %1</translation>
    </message>
    <message>
        <source>[Image!]</source>
        <translation>[תמונה!]</translation>
    </message>
    <message>
        <source>[Click!]</source>
        <translation>[לחיצה!]</translation>
    </message>
    <message>
        <source>[Empty Scan]</source>
        <translation>[סריקה ריקה]</translation>
    </message>
    <message>
        <source>Translation is unavailable for the current scanning language.</source>
        <translation>תרגום אינו זמין לשפת הסריקה הנוכחית.</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>עזרה ותמיכה</translation>
    </message>
    <message>
        <source>Translation needs an internet connection.</source>
        <translation>התרגום דורש חיבור לאינטרנט.</translation>
    </message>
    <message>
        <source>Reading aloud needs an internet connection.</source>
        <translation>ההקראה בקול דורשת חיבור לאינטרנט.</translation>
    </message>
</context>
<context>
    <name>QuestionMarkMenuForm</name>
    <message>
        <source>Find answers</source>
        <translation>מצא תשובות</translation>
    </message>
    <message>
        <source>Connect Scanner ...</source>
        <translation>חיבור הסורק ...</translation>
    </message>
    <message>
        <source>Tour ...</source>
        <translation>סיור ...</translation>
    </message>
    <message>
        <source>Contact support ...</source>
        <translation>פנייה לתמיכה ...</translation>
    </message>
</context>
<context>
    <name>ScanToAppMsgForm</name>
    <message>
        <source>Scan into external application</source>
        <translation>סריקה לתוך יישום חיצוני</translation>
    </message>
    <message>
        <source>Place the cursor in the target application i.e. word and scan your text.</source>
        <translation>מקם את הסמן ביישום היעד, למשל Word, וסרוק את הטקסט.</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>אל תציג שוב</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>הבנתי</translation>
    </message>
</context>
<context>
    <name>ServicePage</name>
    <message>
        <source>The support page cannot be opened yet.</source>
        <translation>לא ניתן עדיין לפתוח את דף התמיכה.</translation>
    </message>
    <message>
        <source>The help centre cannot be opened yet.</source>
        <translation>לא ניתן עדיין לפתוח את מרכז העזרה.</translation>
    </message>
    <message>
        <source>Its web address has not been set on this computer. Whoever installed Quovi here, usually your administrator, can add it to Quovi&apos;s service settings.</source>
        <translation>כתובת האינטרנט שלו לא הוגדרה במחשב זה. מי שהתקין כאן את Quovi, בדרך כלל מנהל המערכת, יכול להוסיף אותה בהגדרות השירות של Quovi.</translation>
    </message>
    <message>
        <source>The page could not be opened.</source>
        <translation>לא ניתן היה לפתוח את הדף.</translation>
    </message>
    <message>
        <source>No web browser opened it. Check that a web browser is installed and set as the default one, then try again.</source>
        <translation>אף דפדפן לא פתח את הדף. ודאו שמותקן דפדפן ושהוא מוגדר כברירת המחדל, ואז נסו שוב.</translation>
    </message>
</context>
<context>
    <name>SplashForm</name>
    <message>
        <source>version:</source>
        <translation>גרסה:</translation>
    </message>
    <message>
        <source>package version:</source>
        <translation>גרסת חבילה:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>טוען</translation>
    </message>
    <message>
        <source>%1%2, please wait...</source>
        <translation>%1%2, אנא המתן...</translation>
    </message>
</context>
<context>
    <name>TourForm</name>
    <message>
        <source>Back</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>The scanned text will appear here.</source>
        <translation>הטקסט הסרוק יופיע כאן.</translation>
    </message>
    <message>
        <source>Left handed</source>
        <translation>שמאלי</translation>
    </message>
    <message>
        <source>Right handed</source>
        <translation>ימני</translation>
    </message>
    <message>
        <source>QUICK START</source>
        <translation>התחלה מהירה</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Scanning tips &gt;&gt;</source>
        <translation>טיפים לסריקה &gt;&gt;</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Error Retriving Translation
 please check your internet connection</source>
        <translation>לא ניתן היה לקבל את התרגום.
אנא בדוק את החיבור לאינטרנט.</translation>
    </message>
    <message>
        <source>TOUR_FROM_LANG_TRANS</source>
        <translation>סרוק מילה ב%1 וראה את התרגום</translation>
    </message>
    <message>
        <source>back</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>&lt;center&gt;Connect your Scanner&lt;/center&gt;</source>
        <translation>&lt;center&gt;חבר את הסורק שלך&lt;/center&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Click to choose your connection:&lt;/center&gt;</source>
        <translation>&lt;center&gt;לחץ כדי לבחור את סוג החיבור:&lt;/center&gt;</translation>
    </message>
    <message>
        <source>USB
Cable</source>
        <translation>כבל
USB</translation>
    </message>
    <message>
        <source>Embedded
Bluetooth</source>
        <translation>Bluetooth
מובנה</translation>
    </message>
    <message>
        <source>Bluetooth
Dongle</source>
        <translation>מתאם
Bluetooth</translation>
    </message>
    <message>
        <source>&lt;center&gt;Searching for scanner via USB&lt;/center&gt;</source>
        <translation>&lt;center&gt;מחפש סורק דרך USB&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Plug in your scanner&lt;br&gt;
to continue</source>
        <translation>חבר את הסורק&lt;br&gt;
כדי להמשיך</translation>
    </message>
    <message>
        <source>&lt;center&gt;Connect Bluetooth Dongle&lt;/center&gt;</source>
        <translation>&lt;center&gt;חבר את מתאם ה-Bluetooth&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Plug in the bluetooth&lt;br&gt;dongle you received&lt;br&gt;with your Scanner</source>
        <translation>חבר את מתאם&lt;br&gt;ה-Bluetooth שקיבלת&lt;br&gt;עם הסורק</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/help.png&quot;/&gt;&lt;span style=&quot; font-size:14px; color:#COLMAP_A;&quot;&gt; Troubleshoot &lt;/span&gt;&lt;img src=&quot;:/Images/tour/Images/tour/arrow-right-blue.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/help.png&quot;/&gt;&lt;span style=&quot; font-size:14px; color:#COLMAP_A;&quot;&gt; פתרון בעיות &lt;/span&gt;&lt;img src=&quot;:/Images/tour/Images/tour/arrow-left-blue.png&quot;/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/circle_check_small_blue.png&quot; width=&quot;17&quot; height=&quot;17&quot;/&gt;&amp;nbsp;&amp;nbsp;Bluetooth is activated&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/tour/Images/tour/circle_check_small_blue.png&quot; width=&quot;17&quot; height=&quot;17&quot;/&gt;&amp;nbsp;&amp;nbsp;Bluetooth מופעל&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Turn on your Scanner</source>
        <translation>הדלק את הסורק</translation>
    </message>
    <message>
        <source>Press Scanner against a&lt;br&gt;surface for 3 seconds</source>
        <translation>הצמד את הסורק למשטח&lt;br&gt;למשך 3 שניות</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png&quot;/&gt; Open &lt;span style=&quot; text-decoration: underline; color:#COLMAP_A;&quot;&gt;my Bluetooth devices&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Turn on the Bluetooth and&lt;br/&gt; select your Scanner&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/Images/ScannerPairing/Kavri/Images/scannerPairing/Kavri/BT icon QV.png&quot;/&gt; פתח את &lt;span style=&quot; text-decoration: underline; color:#COLMAP_A;&quot;&gt;התקני ה-Bluetooth שלי&lt;/span&gt;&lt;/p&gt;&lt;p&gt;הפעל את ה-Bluetooth&lt;br/&gt; ובחר את הסורק שלך&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;center&gt;Scanner is connected successfully&lt;/center&gt;</source>
        <translation>&lt;center&gt;הסורק חובר בהצלחה&lt;/center&gt;</translation>
    </message>
    <message>
        <source>Scanning hand</source>
        <translation>יד סורקת</translation>
    </message>
    <message>
        <source>Interface language</source>
        <translation>שפת הממשק</translation>
    </message>
    <message>
        <source>Input language</source>
        <translation>שפת סריקה</translation>
    </message>
    <message>
        <source>Allow sending anonymous usage statistics and help improve your product</source>
        <translation>אפשר שליחת סטטיסטיקות שימוש אנונימיות ועזור לשפר את המוצר</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>טקסטים</translation>
    </message>
    <message>
        <source>Try for yourself!</source>
        <translation>נסה בעצמך!</translation>
    </message>
    <message>
        <source>Use Lintervale to scan a line of text and see if appear below:</source>
        <translation>סרוק שורת טקסט עם Quovi וראה אותה מופיעה למטה:</translation>
    </message>
    <message>
        <source>Text may be garbled.</source>
        <translation>ייתכן שהטקסט משובש.</translation>
    </message>
    <message>
        <source>Scan text to word processor</source>
        <translation>סריקת טקסט למעבד תמלילים</translation>
    </message>
    <message>
        <source>Use Lintervale in closed mode to scan to any application,
such as Microsoft™ Word™. Scanned content is placed in
the text cursor position. Try below:</source>
        <translation>השתמש ב-Quovi במצב סגור כדי לסרוק לכל יישום,
כגון Microsoft™ Word™‎. התוכן הסרוק מוכנס
במיקום הסמן. נסה למטה:</translation>
    </message>
    <message>
        <source>Translate Words</source>
        <translation>תרגום מילים</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale provides immediate translation to over 50 languages,&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi מספק תרגום מיידי ליותר מ-50 שפות,&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;scan a single word to see it in action:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;סרוק מילה אחת כדי לראות זאת בפעולה:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>תמונות</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You can also scan handwriting or special symbols.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;אפשר לסרוק גם כתב יד או סמלים מיוחדים.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Try it out:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;נסה בעצמך:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Say out loud</source>
        <translation>הקראה בקול</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale can read your texts, make sure your speaker are on:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi יכול להקריא את הטקסטים שלך. ודא שהרמקולים מופעלים:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>ברקוד</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale also scans barcodes.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi סורק גם ברקודים.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lintervale also scans barcodes. Try it now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quovi סורק גם ברקודים. נסה עכשיו.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The magic</source>
        <translation>הקסם</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Scan a line of text to see the magic under the hood:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;סרוק שורת טקסט כדי לראות את הקסם שמאחורי הקלעים:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TypingFailures</name>
    <message>
        <source>TYPING_NO_DESTINATION_MSG</source>
        <translation>הסריקה לא הוקלדה: אין חלון פתוח של יישום אחר להקליד אליו.</translation>
    </message>
    <message>
        <source>TYPING_UNKNOWN_OWNER_MSG</source>
        <translation>הסריקה לא הוקלדה: החלון שבחזית אינו מציין לאיזה יישום הוא שייך.</translation>
    </message>
    <message>
        <source>TYPING_NOT_ACTIVATED_MSG</source>
        <translation>הסריקה לא הוקלדה: לא ניתן היה להביא לחזית את היישום שאליו מקלידים.</translation>
    </message>
    <message>
        <source>TYPING_UNAVAILABLE_MSG</source>
        <translation>בשולחן עבודה זה לא ניתן להקליד סריקות ליישומים אחרים.</translation>
    </message>
    <message>
        <source>TYPING_NOT_WHOLE_MSG</source>
        <translation>חלק מהתווים של הסריקה לא ניתן היה להקליד.</translation>
    </message>
</context>
<context>
    <name>UpdateHelper</name>
    <message>
        <source>Update Available</source>
        <translation>עדכון זמין</translation>
    </message>
    <message>
        <source>Do you want to update?</source>
        <translation>האם ברצונך לעדכן?</translation>
    </message>
    <message>
        <source>The update was not started: its origin cannot be verified on this system.</source>
        <translation>העדכון לא הופעל: לא ניתן לאמת את מקורו במערכת זו.</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>can&apos;t check for updates</source>
        <translation>לא ניתן היה לחפש עדכונים.</translation>
    </message>
    <message>
        <source>url Error</source>
        <translation>לא ניתן היה לקרוא את פרטי העדכון.</translation>
    </message>
    <message>
        <source>cant Save file</source>
        <translation>לא ניתן היה לשמור את העדכון: לא ניתן היה למחוק הורדה קודמת.</translation>
    </message>
    <message>
        <source>can&apos;t Save file</source>
        <translation>לא ניתן היה לשמור את העדכון.</translation>
    </message>
</context>
</TS>
