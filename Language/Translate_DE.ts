<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Herstelldatum</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Häufige Störungen</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Ereignisprotokoll</translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
</context>
<context>
    <name>ApplicationState</name>
    <message>
        <source>删除材质</source>
        <translation>Material löschen</translation>
    </message>
    <message>
        <source>材质名称含有无效字符，无法删除</source>
        <translation>Der Materialname enthält ungültige Zeichen und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Dieses Material löschen?</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Ungültiger Materialname</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>Der Materialname darf nicht leer sein.</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Doppelter Materialname</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Ein Material mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>材质名称只能包含字母、数字和下划线</source>
        <translation>Der Materialname darf nur Buchstaben, Ziffern und Unterstriche enthalten.</translation>
    </message>
    <message>
        <source>无法创建该材质的文件，请检查存储空间。</source>
        <translation>Die Datei des Materials konnte nicht angelegt werden. Bitte freien Speicher prüfen.</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Diese Seite ist noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation>Für weitere Hilfe wenden Sie sich bitte an Ihren nächsten autorisierten Händler oder schreiben Sie an das Werk: service@pressdeck.com.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Maschinenparameter</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Temp.-Korrektur</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>P-Überschwingen</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Volllast-Diff.</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Hub kalibrieren</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zähler nullen</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Benutzer: </translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Parameter zurücksetzen</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Name ändern</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Passwort ändern</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
</context>
<context>
    <name>EventHistoryState</name>
    <message>
        <source>无</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>Not-Halt</translation>
    </message>
    <message>
        <source>光栅遮挡</source>
        <translation>Lichtvorhang unterbrochen</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Steuerung antwortet nicht</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Panel gestartet</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警解除</source>
        <translation>Alarm behoben</translation>
    </message>
    <message>
        <source>急停解除</source>
        <translation>Not-Halt gelöst</translation>
    </message>
    <message>
        <source>光栅恢复</source>
        <translation>Lichtvorhang frei</translation>
    </message>
    <message>
        <source>控制器恢复响应</source>
        <translation>Steuerung antwortet wieder</translation>
    </message>
    <message>
        <source>控制器重新连接</source>
        <translation>Steuerungsleitung neu geöffnet</translation>
    </message>
    <message>
        <source>开始工作</source>
        <translation>Arbeit gestartet</translation>
    </message>
    <message>
        <source>停止工作</source>
        <translation>Arbeit gestoppt</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Aufgeweckt</translation>
    </message>
    <message>
        <source>更换材质</source>
        <translation>Material gewechselt</translation>
    </message>
    <message>
        <source>切换用户</source>
        <translation>Benutzer gewechselt</translation>
    </message>
    <message>
        <source>更改语言</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>上次正常关闭</source>
        <translation>letztes Ende: regulär</translation>
    </message>
    <message>
        <source>上次异常退出</source>
        <translation>letztes Ende: Absturz</translation>
    </message>
    <message>
        <source>上次断电</source>
        <translation>letztes Ende: Stromausfall</translation>
    </message>
    <message>
        <source>首次启动</source>
        <translation>erster Start</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>语言包</source>
        <translation>Sprachpaket</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>设定值丢失，已重新下载</source>
        <translation>Sollwert verloren, neu übertragen</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artikel</translation>
    </message>
</context>
<context>
    <name>KeyBoard</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KeyPadPage</name>
    <message>
        <source>输入错误</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Der Wert darf nicht leer sein</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Solltemperatur (℉)</translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation>Solltemperatur (℃)</translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation>Presszeit (s)</translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation>Solldruck</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Fahrgeschwindigkeit</translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation>Fahrverzögerung</translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation>Sollstückzahl</translation>
    </message>
    <message>
        <source>%1(Lv)</source>
        <translation>%1 (1–7)</translation>
    </message>
    <message>
        <source>%1(S)</source>
        <translation>%1 (s)</translation>
    </message>
    <message>
        <source>%1(psi)</source>
        <translation>%1 (psi)</translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Passwort eingeben</translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Keine Grafik geladen</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>主界面</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>DTF</source>
        <translation>DTF</translation>
    </message>
    <message>
        <source>MDF</source>
        <translation>MDF</translation>
    </message>
    <message>
        <source>HTV</source>
        <translation>HTV</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Textil</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Kristall</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Metallplatte</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>Geräteinfo</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Kundendienst</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB-Stick</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation>Name bearbeiten</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Neuer Benutzername</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Neues Passwort</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Prozessbibliothek fehlt</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Auf Werkseinstellungen zurückgesetzt. Bitte Maschine neu starten!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation>Zurücksetzen auf Werkseinstellungen fehlgeschlagen für diese Benutzer:</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Produktionsexport</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Kein USB-Stick gefunden.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pressvorgänge</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>写入U盘失败</source>
        <translation>Schreiben auf den USB-Stick fehlgeschlagen.</translation>
    </message>
    <message>
        <source>已导出 %1 天的产量到U盘:
%2</source>
        <translation>Produktion von %1 Tag(en) auf den USB-Stick exportiert:
%2</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Materialexport</translation>
    </message>
    <message>
        <source>没有可导出的自定义材质</source>
        <translation>Keine eigenen Materialien zum Exportieren.</translation>
    </message>
    <message>
        <source>已导出 %1 个材质到U盘:
%2</source>
        <translation>%1 Material(ien) auf den USB-Stick exportiert:
%2</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Materialimport</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>ungültiger Name</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Datei unvollständig oder beschädigt</translation>
    </message>
    <message>
        <source>数值超出范围: %1</source>
        <translation>Wert außerhalb des Bereichs: %1</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Doppelter Materialname</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Ein Material mit diesem Namen existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>已导入 %1 个材质</source>
        <translation>%1 Material(ien) importiert</translation>
    </message>
    <message>
        <source>未导入:</source>
        <translation>Nicht importiert:</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>时间段数</source>
        <translation>Zeitabschnitte</translation>
    </message>
    <message>
        <source>当前时间段</source>
        <translation>Aktueller Abschnitt</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>以下材质名称已存在，是否全部覆盖？</source>
        <translation>Diese Materialnamen existieren bereits. Alle überschreiben?</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Ereignisexport</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>已导出 %1 条事件到U盘:
%2</source>
        <translation>%1 Ereignisse auf den USB-Stick exportiert:
%2</translation>
    </message>
    <message>
        <source>时间</source>
        <comment>time of day</comment>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Passwort festlegen</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Diese Seite ist noch nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation>Datum und Uhrzeit eingestellt</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Sprachpaket-Update fehlgeschlagen. Bitte Kundendienst kontaktieren!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Sprachpaket aktualisiert. Bitte Maschine neu starten!</translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation>Das Update-Programm Zemtor.upd ist nicht im Ordner </translation>
    </message>
    <message>
        <source>目录下</source>
        <translation>.</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Stückzahl setzen</translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation>Stückzahlvorgabe aus</translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pressvorgänge</translation>
    </message>
</context>
<context>
    <name>QmlTool</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>Maschineneinstellungen</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Maschinenparameter</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation>Stückzahlvorgabe</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Signaltöne</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperaturverlauf</translation>
    </message>
</context>
<context>
    <name>SettingState</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,
确定恢复出厂设置吗？</source>
        <translation>Alle Benutzer und Einstellungen werden gelöscht. Auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation>Lichtvorhang eingeschaltet</translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation>Lichtvorhang ausgeschaltet</translation>
    </message>
    <message>
        <source>移动速度已设定</source>
        <translation>Fahrgeschwindigkeit eingestellt</translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation>Fahrverzögerung eingestellt</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Sprache wirklich wechseln?</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zähler nullen</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Zähler wirklich nullen?</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Hub kalibrieren</translation>
    </message>
    <message>
        <source>校准时机头将移动，请确认周围无人。确定开始校准吗？</source>
        <translation>Beim Kalibrieren fährt der Kopf. Niemand darf an der Presse sein. Kalibrierung starten?</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>参数已发送到控制板</source>
        <translation>Parameter an die Steuerung gesendet.</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>模式选择</source>
        <translation>Moduswahl</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>UsbImport</name>
    <message>
        <source>导入材质</source>
        <translation>Materialimport</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>U盘中没有材质文件</source>
        <translation>Keine Materialdateien auf dem USB-Stick</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Kein USB-Stick gefunden.</translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查。</source>
        <translation>Keine Update-Datei gefunden. Bitte USB-Stick prüfen.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Sprachen-Update</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查。</source>
        <translation>Kein Sprachpaket gefunden. Bitte USB-Stick prüfen.</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>USB-Dateien</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Sprachen-Update</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Produktionsexport</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Materialexport</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Materialimport</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Kein USB-Stick gefunden.</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Ereignisexport</translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>用户名错误</source>
        <translation>Ungültiger Benutzername</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Der Benutzername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation>Der Benutzername darf nur Buchstaben, Ziffern und Unterstriche enthalten.</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Doppelter Benutzername</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Dieser Benutzername existiert bereits. Bitte einen anderen eingeben.</translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation>Ungültiger Ordnername des Benutzers: nur Buchstaben, Ziffern und Unterstriche erlaubt.</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Benutzerwechsel fehlgeschlagen</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation>Die Materialdateien dieses Benutzers fehlen. Bitte unter „Benutzer“ die Parameter zurücksetzen.</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Benutzerwechsel fehlgeschlagen: falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Falsches Passwort. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation>Anlegen fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation>Die Dateien des Benutzers konnten nicht angelegt werden. Bitte freien Speicher prüfen.</translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation>Der Benutzer konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Passwortänderung fehlgeschlagen</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Das Passwort darf nicht leer sein.</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Parameter zurücksetzen</translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation>Zurücksetzen der Parameter fehlgeschlagen.</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Parameter zurückgesetzt.</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Diesen Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation>Dieser Benutzer existiert nicht.</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在设置中恢复出厂设置。</source>
        <translation>Die Materialdateien dieses Benutzers fehlen. Bitte unter „Einstellungen“ die Werkseinstellungen wiederherstellen.</translation>
    </message>
    <message>
        <source>将删除该用户的自建材质并恢复出厂参数，确定重置吗？</source>
        <translation>Die eigenen Materialien des Benutzers werden gelöscht, die Werksparameter wiederhergestellt. Zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>Label of the built-in account on the user list</extracomment>
        <translation>Gast</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Suggested name of a new account: letters A-Z, digits and _ only</extracomment>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Temperaturfühler defekt. Stecker locker oder Fühler beschädigt</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Heizplatte defekt. Nach 5 Minuten Heizen ab dem Einschalten stieg die Temperatur um weniger als 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Ruhemodus. Nach 1 Stunde ohne Bedienung schaltet die Maschine in den Ruhemodus und heizt nicht mehr</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Motor überlastet, Antriebsregler meldet Alarm</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation>Vor dem Weiterarbeiten zurücksetzen: Taste [←] drücken.</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Moduswahl</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Sollstückzahl erreicht. In den Handbetrieb wechseln?</translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation>Lichtvorhang unterbrochen. Bitte zurücktreten</translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation>Sollstückzahl erreicht</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>NOT-HALT</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation>Vorbereitung</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation>Steuerung nicht verbunden. Befehl nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation>Countdown abbrechen</translation>
    </message>
    <message>
        <source>删除第</source>
        <translation>Presszeit von Stufe </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation> löschen?</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Soll:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>分开计数</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>%1psi</source>
        <translation>%1 psi</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWorkBottomBar</name>
    <message>
        <source>模式选择</source>
        <translation>Moduswahl</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Sollstückzahl erreicht. In den Handbetrieb wechseln?</translation>
    </message>
    <message>
        <source>半自动</source>
        <translation>Halbautomatik</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Vollautomatik</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWorkState</name>
    <message>
        <source>%1S</source>
        <translation>%1&#xa0;s</translation>
    </message>
</context>
<context>
    <name>ainfraredset</name>
    <message>
        <source>红外设置</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation>Infrarot aus</translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation>Infrarot ein</translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation>Lichtvorhang</translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation>Lichtvorhang aus</translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation>Lichtvorhang ein</translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation>Maschineneinstellungen</translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation>Lichtvorhang</translation>
    </message>
    <message>
        <source>红外线</source>
        <translation>Infrarot</translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation>Fahrgeschwindigkeit (Stufe 1–7)</translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation>Fahrverzögerung (s)</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Signaltöne</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Countdown-Ton</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>eventHistory</name>
    <message>
        <source>事件记录</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>工作</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>近7天报警次数</source>
        <translation>Alarme der letzten 7 Tage</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Noch keine Einträge</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>准备中</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation>Steuerung antwortet nicht</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Herstelldatum</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>productionsetting</name>
    <message>
        <source>产量设置</source>
        <translation>Stückzahlvorgabe</translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation>Vorgabe aktivieren</translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation>Sollstückzahl</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Stückzahl setzen</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Häufige Störungen</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Temperaturfühler defekt. Stecker locker oder Fühler beschädigt</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Heizplatte defekt. Nach 5 Minuten Heizen ab dem Einschalten stieg die Temperatur um weniger als 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Ruhemodus. Nach 1 Stunde ohne Bedienung schaltet die Maschine in den Ruhemodus und heizt nicht mehr</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Motor überlastet, Antriebsregler meldet Alarm</translation>
    </message>
</context>
<context>
    <name>temperatureHistory</name>
    <message>
        <source>温度曲线</source>
        <translation>Temperaturverlauf</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Soll</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Noch keine Daten</translation>
    </message>
    <message>
        <source>分钟前</source>
        <translation>Minuten zuvor</translation>
    </message>
</context>
</TS>
