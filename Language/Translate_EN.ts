<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Manufacturing date</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Common problems</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>System date and time</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Event history</translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Wrong password, please enter it again.</translation>
    </message>
</context>
<context>
    <name>ApplicationState</name>
    <message>
        <source>删除材质</source>
        <translation>Delete material</translation>
    </message>
    <message>
        <source>材质名称含有无效字符，无法删除</source>
        <translation>This material name has characters the panel does not accept, so it cannot be deleted here.</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Delete this material?</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Invalid material name</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>The material name must not be empty.</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Duplicate material name</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>A material of this name exists already. Overwrite it?</translation>
    </message>
    <message>
        <source>材质名称只能包含字母、数字和下划线</source>
        <translation>A material name may only contain letters, digits and underscores.</translation>
    </message>
    <message>
        <source>无法创建该材质的文件，请检查存储空间。</source>
        <translation>The file of this material could not be created. Please check the free storage space.</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>This page is not available yet</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Would you like to quit?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>After-sales</translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation>For further help, please contact your nearest authorised dealer at once, or write to the factory at service@pressdeck.com.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Wallpaper settings</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Machine parameters</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Temp. correction</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>P overshoot</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Full-power diff.</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrate travel</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Clear totals</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>User: </translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Created: </translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Reset parameters</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Change name</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change password</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Enter password</translation>
    </message>
</context>
<context>
    <name>EventHistoryState</name>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>Emergency stop</translation>
    </message>
    <message>
        <source>光栅遮挡</source>
        <translation>Light curtain blocked</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Controller silent</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Panel started</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警解除</source>
        <translation>Alarm cleared</translation>
    </message>
    <message>
        <source>急停解除</source>
        <translation>Emergency stop released</translation>
    </message>
    <message>
        <source>光栅恢复</source>
        <translation>Light curtain clear</translation>
    </message>
    <message>
        <source>控制器恢复响应</source>
        <translation>Controller answers again</translation>
    </message>
    <message>
        <source>控制器重新连接</source>
        <translation>Controller line reopened</translation>
    </message>
    <message>
        <source>开始工作</source>
        <translation>Work started</translation>
    </message>
    <message>
        <source>停止工作</source>
        <translation>Work stopped</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Wake-up</translation>
    </message>
    <message>
        <source>更换材质</source>
        <translation>Material changed</translation>
    </message>
    <message>
        <source>切换用户</source>
        <translation>User changed</translation>
    </message>
    <message>
        <source>更改语言</source>
        <translation>Language changed</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>上次正常关闭</source>
        <translation>last stop: clean exit</translation>
    </message>
    <message>
        <source>上次异常退出</source>
        <translation>last stop: crash</translation>
    </message>
    <message>
        <source>上次断电</source>
        <translation>last stop: power cut</translation>
    </message>
    <message>
        <source>首次启动</source>
        <translation>first start</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>lasted</translation>
    </message>
    <message>
        <source>语言包</source>
        <translation>language pack</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>software</translation>
    </message>
    <message>
        <source>设定值丢失，已重新下载</source>
        <translation>Set point lost, downloaded again</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Articles</translation>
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
        <translation>Clear</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KeyPadPage</name>
    <message>
        <source>输入错误</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>The value must not be empty</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Set temperature (℉)</translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation>Set temperature (℃)</translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation>Set time (s)</translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation>Set pressure</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Move speed</translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation>Move delay</translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation>Set quantity</translation>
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
        <translation>Enter password</translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation>No graphic loaded</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>主界面</source>
        <translation>General</translation>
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
        <translation>Fabric</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Crystal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Metal plate</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Slate</translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation>Add material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>About</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>After-sales</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>USB drive</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation>Material name</translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation>Edit name</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>New user name</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>New password</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Preset library missing</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Factory settings restored. Please restart the machine!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation>Factory reset failed for these users:</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Export production</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>No USB drive found.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pressings</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>写入U盘失败</source>
        <translation>Writing to the USB drive failed.</translation>
    </message>
    <message>
        <source>已导出 %1 天的产量到U盘:
%2</source>
        <translation>Production of %1 day(s) exported to the USB drive:
%2</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Export materials</translation>
    </message>
    <message>
        <source>没有可导出的自定义材质</source>
        <translation>There are no own materials to export.</translation>
    </message>
    <message>
        <source>已导出 %1 个材质到U盘:
%2</source>
        <translation>%1 material(s) exported to the USB drive:
%2</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>invalid name</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a plain file</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>file incomplete or damaged</translation>
    </message>
    <message>
        <source>数值超出范围: %1</source>
        <translation>value out of range: %1</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>saving failed</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Duplicate material name</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>A material of this name exists already. Overwrite it?</translation>
    </message>
    <message>
        <source>已导入 %1 个材质</source>
        <translation>%1 material(s) imported</translation>
    </message>
    <message>
        <source>未导入:</source>
        <translation>Not imported:</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>时间段数</source>
        <translation>Time segments</translation>
    </message>
    <message>
        <source>当前时间段</source>
        <translation>Current segment</translation>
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
        <translation>These material names exist already. Overwrite them all?</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Export events</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>已导出 %1 条事件到U盘:
%2</source>
        <translation>Exported %1 events to the USB disk:
%2</translation>
    </message>
    <message>
        <source>时间</source>
        <comment>time of day</comment>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Create password</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>This page is not available yet</translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation>Date and time set</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Language pack update failed. Please contact after-sales service!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Language pack updated. Please restart the machine!</translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation>The update program Zemtor.upd is not in the folder </translation>
    </message>
    <message>
        <source>目录下</source>
        <translation>.</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Set quantity</translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation>Switch off production plan</translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pressings</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>Machine settings</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language settings</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Machine parameters</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation>Production plan</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Beep settings</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperature history</translation>
    </message>
</context>
<context>
    <name>SettingState</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,
确定恢复出厂设置吗？</source>
        <translation>All users and settings will be deleted. Reset to factory settings?</translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation>Light curtain switched on</translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation>Light curtain switched off</translation>
    </message>
    <message>
        <source>移动速度已设定</source>
        <translation>Move speed set</translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation>Move delay set</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Switch language</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Switch the language?</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Clear totals</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Clear the totals?</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrate travel</translation>
    </message>
    <message>
        <source>校准时机头将移动，请确认周围无人。确定开始校准吗？</source>
        <translation>The head moves during calibration. Make sure no one is near the press. Start calibration?</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>参数已发送到控制板</source>
        <translation>Parameters sent to the controller.</translation>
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
        <translation>Mode selection</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>UsbImport</name>
    <message>
        <source>导入材质</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>U盘中没有材质文件</source>
        <translation>No material files on the USB drive</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>No USB disk found.</translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查。</source>
        <translation>No update file found. Please check the USB drive.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Update languages</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查。</source>
        <translation>No language pack found. Please check the USB drive.</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>USB drive files</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Update software</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Update languages</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Export production</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Export materials</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>No USB disk found.</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Export events</translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>用户名错误</source>
        <translation>Invalid user name</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>The user name must not be empty.</translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation>A user name may only contain letters, digits and underscores.</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Duplicate user name</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>This user name exists already. Please enter another one.</translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation>The folder name of this user is not valid: only letters, digits and underscores can be used.</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Switching user failed</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation>The material files of this user are missing. Please reset its parameters on its account page.</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Switching user failed: wrong password. Please enter it again.</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Wrong password. Please enter it again.</translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation>Creating the user failed</translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation>The files of this user could not be created. Please check the free storage space.</translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation>Changing the name failed</translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation>The user could not be renamed.</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Changing the password failed</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>The password must not be empty.</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Reset parameters</translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation>Resetting the parameters failed.</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Parameter reset completed.</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Delete this user?</translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation>This user does not exist.</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在设置中恢复出厂设置。</source>
        <translation>The material files of this user are missing. Please run the factory reset in the settings.</translation>
    </message>
    <message>
        <source>将删除该用户的自建材质并恢复出厂参数，确定重置吗？</source>
        <translation>The user&apos;s own materials will be deleted and the factory parameters restored. Reset?</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>Label of the built-in account on the user list</extracomment>
        <translation>Guest</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Suggested name of a new account: letters A-Z, digits and _ only</extracomment>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Temperature sensor fault. The connector is loose or the probe is damaged</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Heater plate fault. After 5 minutes of heating from power-on the temperature rose by less than 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Sleep mode. After 1 hour without use the machine goes to sleep and stops heating</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Motor overload, drive alarm</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation>Reset before going on: press the [←] key.</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode selection</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Planned quantity reached. Switch to manual mode?</translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation>Light curtain blocked. Please step away</translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation>Planned quantity reached</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>EMERGENCY STOP</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation>Preparing</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation>The controller is not connected. The command was not sent.</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation>Cancel countdown</translation>
    </message>
    <message>
        <source>删除第</source>
        <translation>Delete the preset time of segment </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Set:</translation>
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
        <translation>Separate</translation>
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
        <translation>Mode selection</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Planned quantity reached. Switch to manual mode?</translation>
    </message>
    <message>
        <source>半自动</source>
        <translation>Semi-automatic</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Automatic</translation>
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
        <translation>Infrared settings</translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation>Infrared off</translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation>Infrared on</translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation>Light curtain</translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation>Light curtain off</translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation>Light curtain on</translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation>Machine settings</translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation>Light curtain</translation>
    </message>
    <message>
        <source>红外线</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation>Move speed (level 1–7)</translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation>Move delay (s)</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Beep settings</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Key beep</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Countdown beep</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>eventHistory</name>
    <message>
        <source>事件记录</source>
        <translation>Event history</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>工作</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>近7天报警次数</source>
        <translation>Alarms in the last 7 days</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>No entries yet</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Set system date and time</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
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
        <translation>Preparing</translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation>Controller not responding</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Manufacturing date</translation>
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
        <translation>Production plan</translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation>Enable production plan</translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation>Planned quantity</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Set quantity</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Common problems</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Temperature sensor fault. The connector is loose or the probe is damaged</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Heater plate fault. After 5 minutes of heating from power-on the temperature rose by less than 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Sleep mode. After 1 hour without use the machine goes to sleep and stops heating</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Motor overload, drive alarm</translation>
    </message>
</context>
<context>
    <name>temperatureHistory</name>
    <message>
        <source>温度曲线</source>
        <translation>Temperature history</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>No data yet</translation>
    </message>
    <message>
        <source>分钟前</source>
        <translation>Minutes ago</translation>
    </message>
</context>
</TS>
