<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Data de fabrico</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Problemas comuns</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Histórico de eventos</translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation>Palavra-passe</translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation>Palavra-passe incorreta</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Palavra-passe incorreta. Introduza-a novamente.</translation>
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
        <translation>O nome do material tem caracteres inválidos; não é possível eliminá-lo aqui.</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Eliminar este material?</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>O nome do material não pode estar vazio.</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nome duplicado</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Já existe um material com este nome. Substituí-lo?</translation>
    </message>
    <message>
        <source>材质名称只能包含字母、数字和下划线</source>
        <translation>O nome do material só pode ter letras, algarismos e sublinhados.</translation>
    </message>
    <message>
        <source>无法创建该材质的文件，请检查存储空间。</source>
        <translation>Não foi possível criar o ficheiro do material. Verifique o espaço livre.</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Página ainda não disponível</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Pretende sair?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>Pós-venda</translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation>Para mais ajuda, contacte de imediato o revendedor autorizado mais próximo ou escreva para a fábrica em service@pressdeck.com.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Imagem de fundo</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Parâmetros da máquina</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Correção temp.</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Sobreimpulso P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Dif. plena potência</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrar curso</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Totais a zero</translation>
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
        <translation>Utilizador: </translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Criado: </translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Eliminar conta</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Repor parâmetros</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Alterar nome</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Alterar palavra-passe</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Introduzir palavra-passe</translation>
    </message>
</context>
<context>
    <name>EventHistoryState</name>
    <message>
        <source>无</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>Paragem de emergência</translation>
    </message>
    <message>
        <source>光栅遮挡</source>
        <translation>Cortina de luz bloqueada</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Controlador sem resposta</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Painel iniciado</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>报警解除</source>
        <translation>Alarme resolvido</translation>
    </message>
    <message>
        <source>急停解除</source>
        <translation>Paragem de emergência libertada</translation>
    </message>
    <message>
        <source>光栅恢复</source>
        <translation>Cortina de luz livre</translation>
    </message>
    <message>
        <source>控制器恢复响应</source>
        <translation>O controlador responde de novo</translation>
    </message>
    <message>
        <source>控制器重新连接</source>
        <translation>Linha do controlador reaberta</translation>
    </message>
    <message>
        <source>开始工作</source>
        <translation>Trabalho iniciado</translation>
    </message>
    <message>
        <source>停止工作</source>
        <translation>Trabalho parado</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Repouso</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Despertar</translation>
    </message>
    <message>
        <source>更换材质</source>
        <translation>Material alterado</translation>
    </message>
    <message>
        <source>切换用户</source>
        <translation>Utilizador alterado</translation>
    </message>
    <message>
        <source>更改语言</source>
        <translation>Idioma alterado</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>上次正常关闭</source>
        <translation>última paragem: normal</translation>
    </message>
    <message>
        <source>上次异常退出</source>
        <translation>última paragem: falha</translation>
    </message>
    <message>
        <source>上次断电</source>
        <translation>última paragem: corte de energia</translation>
    </message>
    <message>
        <source>首次启动</source>
        <translation>primeiro arranque</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>duração</translation>
    </message>
    <message>
        <source>语言包</source>
        <translation>pacote de idiomas</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>software</translation>
    </message>
    <message>
        <source>设定值丢失，已重新下载</source>
        <translation>Valor definido perdido, reenviado</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>文章</source>
        <translation>Artigos</translation>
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
        <translation>Limpar</translation>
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
        <translation>Erro de entrada</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Introduza um valor</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Definir temperatura (℉)</translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation>Definir temperatura (℃)</translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation>Definir tempo (s)</translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation>Definir pressão</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Vel. de deslocação</translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation>Tempo de espera</translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation>Definir quantidade</translation>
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
        <translation>Introduzir palavra-passe</translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Nenhum gráfico carregado</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>主界面</source>
        <translation>Geral</translation>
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
        <translation>Tecido</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Chapa metálica</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Ardósia</translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation>Novo material</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>Pós-venda</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Pen USB</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation>Editar nome</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Novo nome</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nova palavra-passe</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Falta a biblioteca de processos</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Valores de fábrica repostos. Reinicie a máquina!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation>Falha ao repor estes utilizadores:</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Exportar produção</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Nenhuma pen USB encontrada.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Prensagens</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>写入U盘失败</source>
        <translation>Falha ao gravar na pen USB.</translation>
    </message>
    <message>
        <source>已导出 %1 天的产量到U盘:
%2</source>
        <translation>Produção de %1 dia(s) exportada para a pen USB:
%2</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Exportar materiais</translation>
    </message>
    <message>
        <source>没有可导出的自定义材质</source>
        <translation>Não há materiais próprios para exportar.</translation>
    </message>
    <message>
        <source>已导出 %1 个材质到U盘:
%2</source>
        <translation>%1 material(is) exportado(s) para a pen USB:
%2</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Importar materiais</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>nome inválido</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>ficheiro incompleto ou danificado</translation>
    </message>
    <message>
        <source>数值超出范围: %1</source>
        <translation>valor fora do intervalo: %1</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>falha ao guardar</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nome duplicado</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Já existe um material com este nome. Substituí-lo?</translation>
    </message>
    <message>
        <source>已导入 %1 个材质</source>
        <translation>%1 material(is) importado(s)</translation>
    </message>
    <message>
        <source>未导入:</source>
        <translation>Não importados:</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>时间段数</source>
        <translation>Segmentos de tempo</translation>
    </message>
    <message>
        <source>当前时间段</source>
        <translation>Segmento atual</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Esq.</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Dir.</translation>
    </message>
    <message>
        <source>以下材质名称已存在，是否全部覆盖？</source>
        <translation>Estes nomes de material já existem. Substituí-los todos?</translation>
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
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>已导出 %1 条事件到U盘:
%2</source>
        <translation>%1 eventos exportados para o disco USB:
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
        <translation>Criar palavra-passe</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Página ainda não disponível</translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation>Data e hora definidas</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Falha ao atualizar os idiomas. Contacte o serviço pós-venda!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Idiomas atualizados. Reinicie a máquina!</translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation>O programa de atualização Zemtor.upd não está na pasta </translation>
    </message>
    <message>
        <source>目录下</source>
        <translation>.</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>Caminho do ficheiro</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Definir quantidade</translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation>Desativar plano</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Prensagens</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>Definições da máquina</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Parâmetros da máquina</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Brilho do ecrã</translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation>Plano de produção</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Repor valores de fábrica</translation>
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
        <translation>Repor valores de fábrica</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,
确定恢复出厂设置吗？</source>
        <translation>Todos os utilizadores e definições serão eliminados. Repor os valores de fábrica?</translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation>Cortina de luz ligada</translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation>Cortina de luz desligada</translation>
    </message>
    <message>
        <source>移动速度已设定</source>
        <translation>Velocidade de deslocação definida</translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation>Tempo de espera definido</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Alterar idioma</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Alterar o idioma?</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Totais a zero</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Repor os totais a zero?</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrar curso</translation>
    </message>
    <message>
        <source>校准时机头将移动，请确认周围无人。确定开始校准吗？</source>
        <translation>A cabeça move-se durante a calibração. Verifique que ninguém está junto à prensa. Iniciar a calibração?</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>参数已发送到控制板</source>
        <translation>Parâmetros enviados ao controlador.</translation>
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
        <translation>Escolher modo</translation>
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
        <translation>Importar materiais</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>U盘中没有材质文件</source>
        <translation>Não há ficheiros de material na pen USB</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Nenhuma pen USB encontrada.</translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查。</source>
        <translation>Ficheiro de atualização não encontrado. Verifique a pen USB.</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Atualizar idiomas</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查。</source>
        <translation>Pacote de idiomas não encontrado. Verifique a pen USB.</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Ficheiros USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Atualizar software</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Atualizar idiomas</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Exportar produção</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Exportar materiais</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Importar materiais</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Nenhuma pen USB encontrada.</translation>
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
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>O nome de utilizador não pode estar vazio.</translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation>O nome de utilizador só pode ter letras, algarismos e sublinhados.</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nome duplicado</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Este nome de utilizador já existe. Introduza outro.</translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation>A pasta deste utilizador tem um nome inválido: só pode ter letras, algarismos e sublinhados.</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Falha ao mudar de utilizador</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation>Faltam os ficheiros de materiais deste utilizador. Reponha os parâmetros em Utilizadores.</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Falha ao mudar de utilizador: palavra-passe incorreta. Introduza-a novamente.</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Palavra-passe incorreta. Introduza-a novamente.</translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation>Falha ao criar o utilizador</translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation>Não foi possível criar os ficheiros do utilizador. Verifique o espaço livre.</translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation>Falha ao alterar o nome</translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation>Não foi possível alterar o nome do utilizador.</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Erro ao alterar a palavra-passe</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>A palavra-passe não pode estar vazia.</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Repor parâmetros</translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation>Falha ao repor os parâmetros.</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Parâmetros repostos.</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Eliminar este utilizador?</translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation>Este utilizador não existe.</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在设置中恢复出厂设置。</source>
        <translation>Faltam os ficheiros de materiais deste utilizador. Reponha os valores de fábrica em Definições.</translation>
    </message>
    <message>
        <source>将删除该用户的自建材质并恢复出厂参数，确定重置吗？</source>
        <translation>Os materiais próprios do utilizador serão apagados e os parâmetros de fábrica repostos. Repor?</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>Label of the built-in account on the user list</extracomment>
        <translation>Convidado</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Suggested name of a new account: letters A-Z, digits and _ only</extracomment>
        <translation>Utilizador</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Avaria do sensor de temperatura. Ficha solta ou sonda danificada</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Avaria da placa de aquecimento. Após 5 min a aquecer desde o arranque, a temperatura subiu menos de 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Repouso. Após 1 hora sem utilização, a máquina entra em repouso e deixa de aquecer</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Sobrecarga do motor, alarme do variador</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Rearme</translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation>Rearme antes de continuar: prima a tecla [←] para rearmar.</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Escolher modo</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Quantidade prevista atingida. Mudar para modo manual?</translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation>Cortina de luz interrompida. Afaste-se</translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation>Quantidade prevista atingida</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>PARAGEM DE EMERGÊNCIA</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation>A preparar</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation>Controlador não ligado. Comando não enviado.</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation>Cancelar contagem</translation>
    </message>
    <message>
        <source>删除第</source>
        <translation>Eliminar a predefinição de tempo </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Definida:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Esq.</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Dir.</translation>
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
        <translation>Escolher modo</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Quantidade prevista atingida. Mudar para modo manual?</translation>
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
        <translation>Infravermelhos</translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation>Infravermelhos desligados</translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation>Infravermelhos ligados</translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation>Cortina de luz</translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation>Cortina de luz desligada</translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation>Cortina de luz ligada</translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation>Definições da máquina</translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation>Cortina de luz</translation>
    </message>
    <message>
        <source>红外线</source>
        <translation>Infravermelhos</translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation>Velocidade de deslocação (nível 1–7)</translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation>Tempo de espera (s)</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Som das teclas</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Som da contagem</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Brilho</translation>
    </message>
</context>
<context>
    <name>eventHistory</name>
    <message>
        <source>事件记录</source>
        <translation>Histórico de eventos</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>工作</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>近7天报警次数</source>
        <translation>Alarmes dos últimos 7 dias</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Sem registos</translation>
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
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Dia</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>准备中</source>
        <translation>A preparar</translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation>O controlador não responde</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Data de fabrico</translation>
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
        <translation>Plano de produção</translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation>Ativar plano de produção</translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation>Quantidade-alvo</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Definir quantidade</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Problemas comuns</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01: Avaria do sensor de temperatura. Ficha solta ou sonda danificada</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02: Avaria da placa de aquecimento. Após 5 min a aquecer desde o arranque, a temperatura subiu menos de 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05: Repouso. Após 1 hora sem utilização, a máquina entra em repouso e deixa de aquecer</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07: Sobrecarga do motor, alarme do variador</translation>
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
        <translation>Definida</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Sem dados ainda</translation>
    </message>
    <message>
        <source>分钟前</source>
        <translation>Há (min)</translation>
    </message>
</context>
</TS>
