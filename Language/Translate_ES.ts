<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versión de software</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Problemas comunes</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Historial de eventos</translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Contraseña incorrecta. Vuelva a introducirla.</translation>
    </message>
</context>
<context>
    <name>ApplicationState</name>
    <message>
        <source>删除材质</source>
        <translation>Eliminar material</translation>
    </message>
    <message>
        <source>材质名称含有无效字符，无法删除</source>
        <translation>El nombre del material tiene caracteres no válidos; no se puede eliminar aquí.</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>¿Eliminar este material?</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>El nombre del material no puede estar vacío.</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nombre duplicado</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Ya existe un material con este nombre. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>材质名称只能包含字母、数字和下划线</source>
        <translation>El nombre del material solo admite letras, números y guiones bajos.</translation>
    </message>
    <message>
        <source>无法创建该材质的文件，请检查存储空间。</source>
        <translation>No se pudo crear el archivo del material. Compruebe el espacio libre.</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Página aún no disponible</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>¿Desea salir?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Posventa</translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation>Si necesita más ayuda, contacte cuanto antes con su distribuidor autorizado más cercano o escriba a la fábrica a service@pressdeck.com.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Fondo de pantalla</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parámetros de máquina</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Corrección temp.</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Sobreimpulso P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Dif. plena potencia</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrar carrera</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Totales a cero</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Creado: </translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Restablecer parámetros</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Cambiar contraseña</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Introducir contraseña</translation>
    </message>
</context>
<context>
    <name>EventHistoryState</name>
    <message>
        <source>无</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message>
        <source>光栅遮挡</source>
        <translation>Cortina óptica bloqueada</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Controlador sin respuesta</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Panel iniciado</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>报警解除</source>
        <translation>Alarma resuelta</translation>
    </message>
    <message>
        <source>急停解除</source>
        <translation>Parada de emergencia liberada</translation>
    </message>
    <message>
        <source>光栅恢复</source>
        <translation>Cortina óptica libre</translation>
    </message>
    <message>
        <source>控制器恢复响应</source>
        <translation>El controlador responde de nuevo</translation>
    </message>
    <message>
        <source>控制器重新连接</source>
        <translation>Línea del controlador reabierta</translation>
    </message>
    <message>
        <source>开始工作</source>
        <translation>Trabajo iniciado</translation>
    </message>
    <message>
        <source>停止工作</source>
        <translation>Trabajo detenido</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Despertar</translation>
    </message>
    <message>
        <source>更换材质</source>
        <translation>Material cambiado</translation>
    </message>
    <message>
        <source>切换用户</source>
        <translation>Usuario cambiado</translation>
    </message>
    <message>
        <source>更改语言</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>上次正常关闭</source>
        <translation>última parada: normal</translation>
    </message>
    <message>
        <source>上次异常退出</source>
        <translation>última parada: fallo</translation>
    </message>
    <message>
        <source>上次断电</source>
        <translation>última parada: corte de corriente</translation>
    </message>
    <message>
        <source>首次启动</source>
        <translation>primer arranque</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>duración</translation>
    </message>
    <message>
        <source>语言包</source>
        <translation>paquete de idiomas</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>software</translation>
    </message>
    <message>
        <source>设定值丢失，已重新下载</source>
        <translation>Consigna perdida, enviada de nuevo</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Guía de uso</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artículos</translation>
    </message>
</context>
<context>
    <name>KeyBoard</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KeyPadPage</name>
    <message>
        <source>输入错误</source>
        <translation>Error de entrada</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Introduzca un valor</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Ajustar temperatura (℉)</translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation>Ajustar temperatura (℃)</translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation>Ajustar tiempo (s)</translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation>Ajustar presión</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Velocidad de traslado</translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation>Retardo de traslado</translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation>Ajustar cantidad</translation>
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
        <translation>Introducir contraseña</translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Ningún gráfico cargado</translation>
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
        <translation>Tela</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Placa metálica</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation>Nuevo material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Guía de uso</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Posventa</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Memoria USB</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation>Editar nombre</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Nuevo nombre</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nueva contraseña</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Falta la biblioteca de procesos</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Valores de fábrica restablecidos. ¡Reinicie la máquina!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation>No se pudieron restablecer estos usuarios:</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Exportar recuento</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>No se encontró ninguna memoria USB.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Prensados</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>写入U盘失败</source>
        <translation>Error al escribir en la memoria USB.</translation>
    </message>
    <message>
        <source>已导出 %1 天的产量到U盘:
%2</source>
        <translation>Producción de %1 día(s) exportada a la memoria USB:
%2</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Exportar materiales</translation>
    </message>
    <message>
        <source>没有可导出的自定义材质</source>
        <translation>No hay materiales propios para exportar.</translation>
    </message>
    <message>
        <source>已导出 %1 个材质到U盘:
%2</source>
        <translation>%1 material(es) exportado(s) a la memoria USB:
%2</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Importar materiales</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>nombre no válido</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>archivo incompleto o dañado</translation>
    </message>
    <message>
        <source>数值超出范围: %1</source>
        <translation>valor fuera de rango: %1</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>error al guardar</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nombre duplicado</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Ya existe un material con este nombre. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>已导入 %1 个材质</source>
        <translation>%1 material(es) importado(s)</translation>
    </message>
    <message>
        <source>未导入:</source>
        <translation>No importados:</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>时间段数</source>
        <translation>Segmentos de tiempo</translation>
    </message>
    <message>
        <source>当前时间段</source>
        <translation>Segmento actual</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>以下材质名称已存在，是否全部覆盖？</source>
        <translation>Estos nombres de material ya existen. ¿Sobrescribirlos todos?</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Exportar eventos</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>已导出 %1 条事件到U盘:
%2</source>
        <translation>%1 eventos exportados al disco USB:
%2</translation>
    </message>
    <message>
        <source>时间</source>
        <comment>time of day</comment>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Crear contraseña</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Página aún no disponible</translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation>Fecha y hora ajustadas</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Error al actualizar los idiomas. ¡Contacte con el servicio posventa!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Idiomas actualizados. ¡Reinicie la máquina!</translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation>El programa de actualización Zemtor.upd no está en la carpeta </translation>
    </message>
    <message>
        <source>目录下</source>
        <translation>.</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Ajustar cantidad</translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation>Desactivar plan</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Prensados</translation>
    </message>
</context>
<context>
    <name>QmlTool</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>Ajustes de máquina</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Parámetros de máquina</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Brillo de pantalla</translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation>Plan de producción</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restablecer valores de fábrica</translation>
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
        <translation>Restablecer valores de fábrica</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,
确定恢复出厂设置吗？</source>
        <translation>Se eliminarán todos los usuarios y ajustes. ¿Restablecer los valores de fábrica?</translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation>Cortina óptica activada</translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation>Cortina óptica desactivada</translation>
    </message>
    <message>
        <source>移动速度已设定</source>
        <translation>Velocidad de traslado ajustada</translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation>Retardo de traslado ajustado</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>¿Cambiar el idioma?</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Totales a cero</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>¿Poner los totales a cero?</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrar carrera</translation>
    </message>
    <message>
        <source>校准时机头将移动，请确认周围无人。确定开始校准吗？</source>
        <translation>El cabezal se mueve durante la calibración. Compruebe que no hay nadie junto a la prensa. ¿Iniciar la calibración?</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>参数已发送到控制板</source>
        <translation>Parámetros enviados al controlador.</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox</name>
    <message>
        <source>确认</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ShowMessageBox_question</name>
    <message>
        <source>模式选择</source>
        <translation>Elegir modo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>UsbImport</name>
    <message>
        <source>导入材质</source>
        <translation>Importar materiales</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>U盘中没有材质文件</source>
        <translation>No hay archivos de material en la memoria USB</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>No se encontró ninguna memoria USB.</translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查。</source>
        <translation>No se encuentra el archivo de actualización. Compruebe la memoria USB.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Actualizar idiomas</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查。</source>
        <translation>No se encuentra el paquete de idiomas. Compruebe la memoria USB.</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Archivos USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Actualizar software</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Actualizar idiomas</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Exportar recuento</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Exportar materiales</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Importar materiales</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>No se encontró ninguna memoria USB.</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Exportar eventos</translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>用户名错误</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>El nombre de usuario no puede estar vacío.</translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation>El nombre de usuario solo admite letras, números y guiones bajos.</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nombre duplicado</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Este nombre de usuario ya existe. Introduzca otro.</translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation>La carpeta de este usuario no tiene un nombre válido: solo admite letras, números y guiones bajos.</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Error al cambiar de usuario</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation>Faltan los archivos de materiales de este usuario. Restablezca sus parámetros en Usuarios.</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>No se pudo cambiar de usuario: contraseña incorrecta. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Contraseña incorrecta. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation>Error al crear el usuario</translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation>No se pudieron crear los archivos del usuario. Compruebe el espacio libre.</translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation>No se pudo cambiar el nombre del usuario.</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Error al cambiar la contraseña</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Restablecer parámetros</translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation>Error al restablecer los parámetros.</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Parámetros restablecidos.</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>¿Eliminar este usuario?</translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation>Este usuario no existe.</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在设置中恢复出厂设置。</source>
        <translation>Faltan los archivos de materiales de este usuario. Restablezca los valores de fábrica en Ajustes.</translation>
    </message>
    <message>
        <source>将删除该用户的自建材质并恢复出厂参数，确定重置吗？</source>
        <translation>Se borrarán los materiales propios del usuario y se restaurarán los parámetros de fábrica. ¿Restablecer?</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>Label of the built-in account on the user list</extracomment>
        <translation>Invitado</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Suggested name of a new account: letters A-Z, digits and _ only</extracomment>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Fallo del sensor de temperatura. Conector suelto o sonda dañada</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Fallo de la placa calefactora. Tras 5 min calentando desde el encendido, la temperatura subió menos de 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Reposo. Tras 1 hora sin uso, la máquina entra en reposo y deja de calentar</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Sobrecarga del motor, alarma del variador</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Rearme</translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation>Rearme antes de continuar: pulse la tecla [←] para rearmar.</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Elegir modo</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Cantidad prevista alcanzada. ¿Pasar a modo manual?</translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation>Cortina óptica interrumpida. Apártese</translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation>Cantidad prevista alcanzada</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>PARADA DE EMERGENCIA</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation>Preparando</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation>Controlador no conectado. Orden no enviada.</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation>Cancelar cuenta atrás</translation>
    </message>
    <message>
        <source>删除第</source>
        <translation>¿Eliminar el tiempo preajustado de la etapa </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Consigna:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>分开计数</source>
        <translation>Separados</translation>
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
        <translation>Elegir modo</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Cantidad prevista alcanzada. ¿Pasar a modo manual?</translation>
    </message>
    <message>
        <source>半自动</source>
        <translation>Semiautomático</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Automático</translation>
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
        <translation>Infrarrojos</translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation>Infrarrojos desactivados</translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation>Infrarrojos activados</translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation>Cortina óptica</translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation>Cortina óptica desactivada</translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation>Cortina óptica activada</translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation>Ajustes de máquina</translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation>Cortina óptica</translation>
    </message>
    <message>
        <source>红外线</source>
        <translation>Infrarrojos</translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation>Velocidad de traslado (nivel 1–7)</translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation>Retardo de traslado (s)</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Sonido de teclas</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Sonido de cuenta atrás</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>eventHistory</name>
    <message>
        <source>事件记录</source>
        <translation>Historial de eventos</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>工作</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>近7天报警次数</source>
        <translation>Alarmas de los últimos 7 días</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Sin registros</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>准备中</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation>El controlador no responde</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>productionsetting</name>
    <message>
        <source>产量设置</source>
        <translation>Plan de producción</translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation>Activar plan de producción</translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation>Cantidad prevista</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Ajustar cantidad</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Problemas comunes</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Fallo del sensor de temperatura. Conector suelto o sonda dañada</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Fallo de la placa calefactora. Tras 5 min calentando desde el encendido, la temperatura subió menos de 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Reposo. Tras 1 hora sin uso, la máquina entra en reposo y deja de calentar</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Sobrecarga del motor, alarma del variador</translation>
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
