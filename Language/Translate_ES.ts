<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationState</name>
    <message>
        <source>删除材质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称含有无效字符，无法删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文章</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyBoard</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyPadPage</name>
    <message>
        <source>输入错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>主界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>布艺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水晶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金属板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>售后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U盘</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目录下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProductionCal</name>
    <message>
        <source>总数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QmlTool</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Curva de temperatura</translation>
    </message>
</context>
<context>
    <name>SettingState</name>
    <message>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>将删除全部用户及设置,确定恢复出厂设置吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作速度已设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>模式选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级文件不存在，请检查.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>用户名错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>急停</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除第</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设定:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分开计数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWorkBottomBar</name>
    <message>
        <source>模式选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全自动</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ainfraredset</name>
    <message>
        <source>红外设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>红外线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>准备中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>productionsetting</name>
    <message>
        <source>产量设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E01:温度控头故障,航空插头没插紧或探温棒损坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>temperatureHistory</name>
    <message>
        <source>温度曲线</source>
        <translation>Curva de temperatura</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Consigna</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Sin datos aún</translation>
    </message>
    <message>
        <source>分钟前</source>
        <translation>Hace (min)</translation>
    </message>
</context>
</TS>
