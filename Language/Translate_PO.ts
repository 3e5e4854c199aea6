<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>O urządzeniu</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Wersja programu</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Data produkcji</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Częste problemy</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Historia zdarzeń</translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation>Błędne hasło</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Błędne hasło. Wpisz je ponownie.</translation>
    </message>
</context>
<context>
    <name>ApplicationState</name>
    <message>
        <source>删除材质</source>
        <translation>Usuń materiał</translation>
    </message>
    <message>
        <source>材质名称含有无效字符，无法删除</source>
        <translation>Nazwa materiału zawiera niedozwolone znaki, nie można go usunąć.</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Usunąć ten materiał?</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Błędna nazwa materiału</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>Nazwa materiału nie może być pusta.</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Powtórzona nazwa materiału</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Materiał o tej nazwie już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>材质名称只能包含字母、数字和下划线</source>
        <translation>Nazwa materiału może zawierać tylko litery, cyfry i podkreślenia.</translation>
    </message>
    <message>
        <source>无法创建该材质的文件，请检查存储空间。</source>
        <translation>Nie można utworzyć pliku tego materiału. Sprawdź wolne miejsce w pamięci.</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Ta strona nie jest jeszcze dostępna</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Zamknąć program?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation>Aby uzyskać dalszą pomoc, skontaktuj się z najbliższym autoryzowanym dystrybutorem lub napisz do producenta: service@pressdeck.com.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Ustawienia tapety</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parametry maszyny</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Korekta temp.</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Przeregulowanie P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>ΔT pełnej mocy</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Kalibruj skok</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zeruj liczniki</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Użytkownik: </translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Utworzono: </translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Usuń konto</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Resetuj parametry</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Zmień hasło</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Wpisz hasło</translation>
    </message>
</context>
<context>
    <name>EventHistoryState</name>
    <message>
        <source>无</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>Zatrzymanie awaryjne</translation>
    </message>
    <message>
        <source>光栅遮挡</source>
        <translation>Kurtyna świetlna przerwana</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Sterownik nie odpowiada</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Uruchomienie panelu</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警解除</source>
        <translation>Alarm ustąpił</translation>
    </message>
    <message>
        <source>急停解除</source>
        <translation>Zatrzymanie awaryjne zwolnione</translation>
    </message>
    <message>
        <source>光栅恢复</source>
        <translation>Kurtyna świetlna wolna</translation>
    </message>
    <message>
        <source>控制器恢复响应</source>
        <translation>Sterownik znów odpowiada</translation>
    </message>
    <message>
        <source>控制器重新连接</source>
        <translation>Linia sterownika ponownie otwarta</translation>
    </message>
    <message>
        <source>开始工作</source>
        <translation>Praca rozpoczęta</translation>
    </message>
    <message>
        <source>停止工作</source>
        <translation>Praca zatrzymana</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Uśpienie</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Wybudzenie</translation>
    </message>
    <message>
        <source>更换材质</source>
        <translation>Zmiana materiału</translation>
    </message>
    <message>
        <source>切换用户</source>
        <translation>Zmiana użytkownika</translation>
    </message>
    <message>
        <source>更改语言</source>
        <translation>Zmiana języka</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>上次正常关闭</source>
        <translation>ostatnie zamknięcie: prawidłowe</translation>
    </message>
    <message>
        <source>上次异常退出</source>
        <translation>ostatnie zamknięcie: awaria</translation>
    </message>
    <message>
        <source>上次断电</source>
        <translation>ostatnie zamknięcie: zanik zasilania</translation>
    </message>
    <message>
        <source>首次启动</source>
        <translation>pierwsze uruchomienie</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>trwało</translation>
    </message>
    <message>
        <source>语言包</source>
        <translation>pakiet językowy</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>oprogramowanie</translation>
    </message>
    <message>
        <source>设定值丢失，已重新下载</source>
        <translation>Utracono wartość zadaną, wysłano ponownie</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artykuły</translation>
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
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>KeyPadPage</name>
    <message>
        <source>输入错误</source>
        <translation>Błędna wartość</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Wartość nie może być pusta</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Ustaw temperaturę (℉)</translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation>Ustaw temperaturę (℃)</translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation>Ustaw czas (s)</translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation>Ustaw docisk</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Prędkość przesuwu</translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation>Opóźnienie przesuwu</translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation>Ustaw ilość</translation>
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
        <translation>Wpisz hasło</translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Nie wczytano grafiki</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>主界面</source>
        <translation>Ogólny</translation>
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
        <translation>Tkanina</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Kryształ</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Blacha</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Łupek</translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation>Dodaj materiał</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>O urządzeniu</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Pamięć USB</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation>Nazwa materiału</translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation>Edytuj nazwę</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Nowa nazwa</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nowe hasło</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Brak biblioteki ustawień</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Przywrócono ustawienia fabryczne. Uruchom maszynę ponownie!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation>Reset fabryczny nie powiódł się dla użytkowników:</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Eksport produkcji</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Nie znaleziono pamięci USB.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Liczba prasowań</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>写入U盘失败</source>
        <translation>Zapis na pamięć USB nie powiódł się.</translation>
    </message>
    <message>
        <source>已导出 %1 天的产量到U盘:
%2</source>
        <translation>Wyeksportowano produkcję (dni: %1) na pamięć USB:
%2</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Eksport materiałów</translation>
    </message>
    <message>
        <source>没有可导出的自定义材质</source>
        <translation>Brak własnych materiałów do eksportu.</translation>
    </message>
    <message>
        <source>已导出 %1 个材质到U盘:
%2</source>
        <translation>Wyeksportowano materiały (%1) na pamięć USB:
%2</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Import materiałów</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>nieprawidłowa nazwa</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>plik niekompletny lub uszkodzony</translation>
    </message>
    <message>
        <source>数值超出范围: %1</source>
        <translation>wartość poza zakresem: %1</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>zapis nie powiódł się</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Powtórzona nazwa materiału</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Materiał o tej nazwie już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>已导入 %1 个材质</source>
        <translation>Zaimportowano materiały: %1</translation>
    </message>
    <message>
        <source>未导入:</source>
        <translation>Nie zaimportowano:</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>时间段数</source>
        <translation>Liczba odcinków czasu</translation>
    </message>
    <message>
        <source>当前时间段</source>
        <translation>Bieżący odcinek</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>P</translation>
    </message>
    <message>
        <source>以下材质名称已存在，是否全部覆盖？</source>
        <translation>Materiały o tych nazwach już istnieją. Zastąpić wszystkie?</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Eksportuj zdarzenia</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Zdarzenie</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>已导出 %1 条事件到U盘:
%2</source>
        <translation>Wyeksportowano %1 zdarzeń na dysk USB:
%2</translation>
    </message>
    <message>
        <source>时间</source>
        <comment>time of day</comment>
        <translation>Godzina</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Utwórz hasło</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Ta strona nie jest jeszcze dostępna</translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation>Ustawiono datę i godzinę</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Błąd aktualizacji języków. Skontaktuj się z serwisem!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Zaktualizowano języki. Uruchom maszynę ponownie!</translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation>Brak programu aktualizacji Zemtor.upd w folderze </translation>
    </message>
    <message>
        <source>目录下</source>
        <translation>.</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>Ścieżka pliku</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Ustaw ilość</translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation>Wyłącz plan produkcji</translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Liczba prasowań</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>Ustawienia maszyny</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Ustawienia języka</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Parametry maszyny</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Jasność ekranu</translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation>Plan produkcji</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Wykres temperatury</translation>
    </message>
</context>
<context>
    <name>SettingState</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Przywróć ustawienia fabryczne</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,
确定恢复出厂设置吗？</source>
        <translation>Wszyscy użytkownicy i ustawienia zostaną usunięte. Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation>Kurtyna świetlna włączona</translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation>Kurtyna świetlna wyłączona</translation>
    </message>
    <message>
        <source>移动速度已设定</source>
        <translation>Ustawiono prędkość przesuwu</translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation>Ustawiono opóźnienie przesuwu</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Zmiana języka</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Zmienić język?</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Zeruj liczniki</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Wyzerować liczniki?</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Kalibruj skok</translation>
    </message>
    <message>
        <source>校准时机头将移动，请确认周围无人。确定开始校准吗？</source>
        <translation>Podczas kalibracji głowica się przesuwa. Upewnij się, że nikt nie stoi przy prasie. Rozpocząć kalibrację?</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>参数已发送到控制板</source>
        <translation>Parametry wysłane do sterownika.</translation>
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
        <translation>Wybór trybu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>UsbImport</name>
    <message>
        <source>导入材质</source>
        <translation>Import materiałów</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>U盘中没有材质文件</source>
        <translation>Brak plików materiałów w pamięci USB</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Nie znaleziono pamięci USB.</translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation>Aktualizuj program</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查。</source>
        <translation>Nie znaleziono pliku aktualizacji. Sprawdź pamięć USB.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Aktualizuj języki</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查。</source>
        <translation>Nie znaleziono pakietu językowego. Sprawdź pamięć USB.</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Pliki USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Aktualizuj program</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Aktualizuj języki</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Eksport produkcji</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Eksport materiałów</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Import materiałów</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Nie znaleziono pamięci USB.</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Eksportuj zdarzenia</translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>用户名错误</source>
        <translation>Błędna nazwa użytkownika</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Nazwa użytkownika nie może być pusta.</translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation>Nazwa użytkownika może zawierać tylko litery, cyfry i podkreślenia.</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Powtórzona nazwa użytkownika</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Użytkownik o tej nazwie już istnieje. Wpisz inną nazwę.</translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation>Nieprawidłowa nazwa folderu użytkownika: dozwolone są tylko litery, cyfry i podkreślenia.</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Nie udało się zmienić użytkownika</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation>Brak plików materiałów tego użytkownika. Zresetuj jego parametry na stronie konta.</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Nie udało się zmienić użytkownika: błędne hasło. Wpisz je ponownie.</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Błędne hasło. Wpisz je ponownie.</translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation>Nie udało się utworzyć użytkownika</translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation>Nie można utworzyć plików tego użytkownika. Sprawdź wolne miejsce w pamięci.</translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation>Nie udało się zmienić nazwy</translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation>Nie można zmienić nazwy tego użytkownika.</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Błąd zmiany hasła</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Hasło nie może być puste.</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Resetuj parametry</translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation>Nie udało się zresetować parametrów.</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Parametry zresetowane.</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Usuń użytkownika</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Usunąć tego użytkownika?</translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation>Ten użytkownik nie istnieje.</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在设置中恢复出厂设置。</source>
        <translation>Brak plików materiałów tego użytkownika. Przywróć ustawienia fabryczne w ustawieniach.</translation>
    </message>
    <message>
        <source>将删除该用户的自建材质并恢复出厂参数，确定重置吗？</source>
        <translation>Własne materiały użytkownika zostaną usunięte, a parametry fabryczne przywrócone. Zresetować?</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>Label of the built-in account on the user list</extracomment>
        <translation>Gość</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Suggested name of a new account: letters A-Z, digits and _ only</extracomment>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Usterka czujnika temperatury. Luźne złącze lub uszkodzona sonda</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Usterka płyty grzewczej. Po 5 min grzania od włączenia temperatura wzrosła o mniej niż 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Tryb uśpienia. Po 1 h bez obsługi maszyna przechodzi w uśpienie i przestaje grzać</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Przeciążenie silnika, alarm sterownika napędu</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation>Przed dalszą pracą wykonaj reset: naciśnij klawisz [←].</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Wybór trybu</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Osiągnięto ilość zadaną. Przejść na tryb ręczny?</translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation>Kurtyna świetlna zasłonięta. Odsuń się</translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation>Osiągnięto ilość zadaną</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>STOP AWARYJNY</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation>Przygotowanie</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation>Sterownik nie jest podłączony. Nie wysłano polecenia.</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation>Anuluj odliczanie</translation>
    </message>
    <message>
        <source>删除第</source>
        <translation>Usunąć czas zadany etapu </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Zadana:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>P</translation>
    </message>
    <message>
        <source>分开计数</source>
        <translation>Osobno</translation>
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
        <translation>Wybór trybu</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Osiągnięto ilość zadaną. Przejść na tryb ręczny?</translation>
    </message>
    <message>
        <source>半自动</source>
        <translation>Półautomat</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Automat</translation>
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
        <translation>Podczerwień</translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation>Podczerwień wyłączona</translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation>Podczerwień włączona</translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation>Kurtyna świetlna</translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation>Kurtyna świetlna wyłączona</translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation>Kurtyna świetlna włączona</translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation>Ustawienia maszyny</translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation>Kurtyna świetlna</translation>
    </message>
    <message>
        <source>红外线</source>
        <translation>Podczerwień</translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation>Prędkość przesuwu (poziom 1–7)</translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation>Opóźnienie przesuwu (s)</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Dźwięk klawiszy</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Sygnał odliczania</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Jasność</translation>
    </message>
</context>
<context>
    <name>eventHistory</name>
    <message>
        <source>事件记录</source>
        <translation>Historia zdarzeń</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>工作</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>近7天报警次数</source>
        <translation>Alarmy z ostatnich 7 dni</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Brak wpisów</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Ustaw datę i godzinę</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Sekunda</translation>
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
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation>Sterownik nie odpowiada</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Data produkcji</translation>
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
        <translation>Plan produkcji</translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation>Włącz plan produkcji</translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation>Ilość zadana</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Ustaw ilość</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Częste problemy</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Usterka czujnika temperatury. Luźne złącze lub uszkodzona sonda</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Usterka płyty grzewczej. Po 5 min grzania od włączenia temperatura wzrosła o mniej niż 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Tryb uśpienia. Po 1 h bez obsługi maszyna przechodzi w uśpienie i przestaje grzać</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Przeciążenie silnika, alarm sterownika napędu</translation>
    </message>
</context>
<context>
    <name>temperatureHistory</name>
    <message>
        <source>温度曲线</source>
        <translation>Wykres temperatury</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Rzeczywista</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Zadana</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>分钟前</source>
        <translation>Minut temu</translation>
    </message>
</context>
</TS>
