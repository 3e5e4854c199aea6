<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AboutMachine</name>
    <message>
        <source>关于本机</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>软件版本</source>
        <translation>Version logicielle</translation>
    </message>
    <message>
        <source>出厂日期</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>常见问题</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>系统日期时间</source>
        <translation>Date et heure système</translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Historique des événements</translation>
    </message>
</context>
<context>
    <name>AdminLockBar</name>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>AdminUnlock</name>
    <message>
        <source>密码错误</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Mot de passe incorrect. Veuillez le ressaisir.</translation>
    </message>
</context>
<context>
    <name>ApplicationState</name>
    <message>
        <source>删除材质</source>
        <translation>Supprimer le matériau</translation>
    </message>
    <message>
        <source>材质名称含有无效字符，无法删除</source>
        <translation>Le nom de ce matériau contient des caractères non admis&#xa0;: suppression impossible ici.</translation>
    </message>
    <message>
        <source>请您确认是否删除该材质？</source>
        <translation>Supprimer ce matériau&#xa0;?</translation>
    </message>
    <message>
        <source>材质名称错误</source>
        <translation>Nom de matériau invalide</translation>
    </message>
    <message>
        <source>材质名称不能为空</source>
        <translation>Le nom du matériau ne doit pas être vide.</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nom déjà utilisé</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Un matériau de ce nom existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>材质名称只能包含字母、数字和下划线</source>
        <translation>Le nom du matériau ne peut contenir que des lettres, des chiffres et des tirets bas.</translation>
    </message>
    <message>
        <source>无法创建该材质的文件，请检查存储空间。</source>
        <translation>Impossible de créer le fichier de ce matériau. Vérifiez l&apos;espace de stockage libre.</translation>
    </message>
</context>
<context>
    <name>ChoseMaterial</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Page pas encore disponible</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Would you like to quit?</source>
        <translation>Voulez-vous quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>售后</source>
        <translation>SAV</translation>
    </message>
    <message>
        <source>如需进一步帮助，请立即联系离您最近的授权经销商，或发送邮件至 service@pressdeck.com 与工厂联系。</source>
        <translation>Pour plus d&apos;aide, contactez sans attendre votre revendeur agréé le plus proche, ou écrivez à l&apos;usine à service@pressdeck.com.</translation>
    </message>
</context>
<context>
    <name>CtrlBackground</name>
    <message>
        <source>壁纸设置</source>
        <translation>Fond d&apos;écran</translation>
    </message>
</context>
<context>
    <name>CtrlTemperature</name>
    <message>
        <source>参数设置</source>
        <translation>Paramètres machine</translation>
    </message>
    <message>
        <source>温度校正</source>
        <translation>Correction temp.</translation>
    </message>
    <message>
        <source>P过冲参数</source>
        <translation>Dépassement P</translation>
    </message>
    <message>
        <source>全功率温差</source>
        <translation>Écart pleine charge</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrer course</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Totaux à zéro</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>EditInformation</name>
    <message>
        <source>用户:</source>
        <translation>Utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>创建日期:</source>
        <translation>Créé le&#xa0;: </translation>
    </message>
    <message>
        <source>注销</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>修改信息</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Changer le mot de passe</translation>
    </message>
</context>
<context>
    <name>EditPasswordKeyboard</name>
    <message>
        <source>输入密码</source>
        <translation>Saisir le mot de passe</translation>
    </message>
</context>
<context>
    <name>EventHistoryState</name>
    <message>
        <source>无</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>Arrêt d&apos;urgence</translation>
    </message>
    <message>
        <source>光栅遮挡</source>
        <translation>Barrière immatérielle coupée</translation>
    </message>
    <message>
        <source>控制器无响应</source>
        <translation>Contrôleur muet</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>Démarrage du panneau</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>报警解除</source>
        <translation>Alarme terminée</translation>
    </message>
    <message>
        <source>急停解除</source>
        <translation>Arrêt d&apos;urgence relâché</translation>
    </message>
    <message>
        <source>光栅恢复</source>
        <translation>Barrière immatérielle libre</translation>
    </message>
    <message>
        <source>控制器恢复响应</source>
        <translation>Le contrôleur répond à nouveau</translation>
    </message>
    <message>
        <source>控制器重新连接</source>
        <translation>Ligne du contrôleur rouverte</translation>
    </message>
    <message>
        <source>开始工作</source>
        <translation>Travail démarré</translation>
    </message>
    <message>
        <source>停止工作</source>
        <translation>Travail arrêté</translation>
    </message>
    <message>
        <source>休眠</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>唤醒</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>更换材质</source>
        <translation>Matériau changé</translation>
    </message>
    <message>
        <source>切换用户</source>
        <translation>Utilisateur changé</translation>
    </message>
    <message>
        <source>更改语言</source>
        <translation>Langue changée</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>升级</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>上次正常关闭</source>
        <translation>dernier arrêt&#xa0;: normal</translation>
    </message>
    <message>
        <source>上次异常退出</source>
        <translation>dernier arrêt&#xa0;: plantage</translation>
    </message>
    <message>
        <source>上次断电</source>
        <translation>dernier arrêt&#xa0;: coupure de courant</translation>
    </message>
    <message>
        <source>首次启动</source>
        <translation>premier démarrage</translation>
    </message>
    <message>
        <source>持续</source>
        <translation>durée</translation>
    </message>
    <message>
        <source>语言包</source>
        <translation>pack de langues</translation>
    </message>
    <message>
        <source>软件</source>
        <translation>logiciel</translation>
    </message>
    <message>
        <source>设定值丢失，已重新下载</source>
        <translation>Consigne perdue, renvoyée</translation>
    </message>
</context>
<context>
    <name>InstructionPage</name>
    <message>
        <source>操作指南</source>
        <translation>Mode d&apos;emploi</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KeyPadPage</name>
    <message>
        <source>输入错误</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>值不能为空</source>
        <translation>Saisissez une valeur</translation>
    </message>
    <message>
        <source>设置温度℉</source>
        <translation>Température (℉)</translation>
    </message>
    <message>
        <source>设置温度℃</source>
        <translation>Température (℃)</translation>
    </message>
    <message>
        <source>时间设定 S</source>
        <translation>Temps de pressage (s)</translation>
    </message>
    <message>
        <source>压力设定</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>移动速度</source>
        <translation>Vitesse déplacement</translation>
    </message>
    <message>
        <source>移动延时</source>
        <translation>Délai de déplacement</translation>
    </message>
    <message>
        <source>设定产量</source>
        <translation>Quantité cible</translation>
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
        <translation>Saisir le mot de passe</translation>
    </message>
</context>
<context>
    <name>MainPara</name>
    <message>
        <source>当前未加载图形</source>
        <translation>Aucune image chargée</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>主界面</source>
        <translation>Général</translation>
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
        <translation>Flex</translation>
    </message>
    <message>
        <source>布艺</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>水晶</source>
        <translation>Cristal</translation>
    </message>
    <message>
        <source>金属板</source>
        <translation>Plaque de métal</translation>
    </message>
    <message>
        <source>石板</source>
        <translation>Ardoise</translation>
    </message>
    <message>
        <source>添加材质</source>
        <translation>Ajouter un matériau</translation>
    </message>
    <message>
        <source>操作指南</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>关于本机</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>用户信息</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>售后</source>
        <translation>SAV</translation>
    </message>
    <message>
        <source>U盘</source>
        <translation>Clé USB</translation>
    </message>
</context>
<context>
    <name>MaterialNameKeyboard</name>
    <message>
        <source>材质名称</source>
        <translation>Nom du matériau</translation>
    </message>
    <message>
        <source>编辑名称</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>ModifyNameKeyboard</name>
    <message>
        <source>新用户名</source>
        <translation>Nouveau nom</translation>
    </message>
</context>
<context>
    <name>ModifyPasswordKeyboard</name>
    <message>
        <source>新密码</source>
        <translation>Nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>ParamMge</name>
    <message>
        <source>工艺库缺失</source>
        <translation>Bibliothèque de préréglages absente</translation>
    </message>
    <message>
        <source>恢复出厂设置完成,请重新开机!</source>
        <translation>Réglages d&apos;usine rétablis. Redémarrez la machine&#xa0;!</translation>
    </message>
    <message>
        <source>以下用户恢复出厂设置失败:</source>
        <translation>Échec du retour aux réglages d&apos;usine pour ces utilisateurs&#xa0;: </translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Export production</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Aucune clé USB trouvée.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>加工次数</source>
        <translation>Pressages</translation>
    </message>
    <message>
        <source>总数</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>写入U盘失败</source>
        <translation>Échec de l&apos;écriture sur la clé USB.</translation>
    </message>
    <message>
        <source>已导出 %1 天的产量到U盘:
%2</source>
        <translation>Production de %1 jour(s) exportée sur la clé USB&#xa0;:
%2</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Export matériaux</translation>
    </message>
    <message>
        <source>没有可导出的自定义材质</source>
        <translation>Aucun matériau personnel à exporter.</translation>
    </message>
    <message>
        <source>已导出 %1 个材质到U盘:
%2</source>
        <translation>%1 matériau(x) exporté(s) sur la clé USB&#xa0;:
%2</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Import matériaux</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>nom non valide</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>fichier incomplet ou endommagé</translation>
    </message>
    <message>
        <source>数值超出范围: %1</source>
        <translation>valeur hors limites&#xa0;: %1</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>材质名称重复</source>
        <translation>Nom déjà utilisé</translation>
    </message>
    <message>
        <source>当前材质名称已存在，是否覆盖？</source>
        <translation>Un matériau de ce nom existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>已导入 %1 个材质</source>
        <translation>%1 matériau(x) importé(s)</translation>
    </message>
    <message>
        <source>未导入:</source>
        <translation>Non importés&#xa0;:</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>时间</source>
        <comment>time of day</comment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>压力</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>时间段数</source>
        <translation>Segments de temps</translation>
    </message>
    <message>
        <source>当前时间段</source>
        <translation>Segment actuel</translation>
    </message>
    <message>
        <source>左</source>
        <translation>G</translation>
    </message>
    <message>
        <source>右</source>
        <translation>D</translation>
    </message>
    <message>
        <source>以下材质名称已存在，是否全部覆盖？</source>
        <translation>Ces noms de matériau existent déjà. Les remplacer tous&#xa0;?</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Export événements</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>材质</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>已导出 %1 条事件到U盘:
%2</source>
        <translation>%1 événements exportés sur la clé USB&#xa0;:
%2</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>PasswordKeyboard</name>
    <message>
        <source>创建密码</source>
        <translation>Créer un mot de passe</translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>此页面暂未开放</source>
        <translation>Page pas encore disponible</translation>
    </message>
</context>
<context>
    <name>PressDeck</name>
    <message>
        <source>日期时间设置成功</source>
        <translation>Date et heure réglées</translation>
    </message>
    <message>
        <source>语言包更新失败,请联系售后!</source>
        <translation>Échec de la mise à jour des langues. Contactez le SAV&#xa0;!</translation>
    </message>
    <message>
        <source>语言包更新完成,请重新开机!</source>
        <translation>Langues mises à jour. Redémarrez la machine&#xa0;!</translation>
    </message>
    <message>
        <source>Zemtor.upd升级程序不在</source>
        <translation>Programme de mise à jour Zemtor.upd absent du dossier </translation>
    </message>
    <message>
        <source>目录下</source>
        <translation>.</translation>
    </message>
    <message>
        <source>文件路径</source>
        <translation>Chemin d&apos;accès</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Régler la quantité</translation>
    </message>
    <message>
        <source>切换非产量模式</source>
        <translation>Quitter le mode production</translation>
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
        <translation>Pressages</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>设置</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>本机设置</source>
        <translation>Réglages machine</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>机器参数</source>
        <translation>Paramètres machine</translation>
    </message>
    <message>
        <source>壁纸</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>屏幕亮度</source>
        <translation>Luminosité écran</translation>
    </message>
    <message>
        <source>产量设置</source>
        <translation>Objectif de production</translation>
    </message>
    <message>
        <source>蜂鸣设置</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Rétablir les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Courbe de température</translation>
    </message>
</context>
<context>
    <name>SettingState</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Rétablir les réglages d&apos;usine</translation>
    </message>
    <message>
        <source>光栅已打开</source>
        <translation>Barrière optique activée</translation>
    </message>
    <message>
        <source>光栅已关闭</source>
        <translation>Barrière optique désactivée</translation>
    </message>
    <message>
        <source>移动延时已设定</source>
        <translation>Délai de déplacement réglé</translation>
    </message>
    <message>
        <source>切换语言</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>请确认是否切换语言？</source>
        <translation>Changer de langue&#xa0;?</translation>
    </message>
    <message>
        <source>累计清零</source>
        <translation>Totaux à zéro</translation>
    </message>
    <message>
        <source>请确认是否清空统计数据？</source>
        <translation>Remettre les totaux à zéro&#xa0;?</translation>
    </message>
    <message>
        <source>校准行程</source>
        <translation>Calibrer course</translation>
    </message>
    <message>
        <source>校准时机头将移动，请确认周围无人。确定开始校准吗？</source>
        <translation>La tête se déplace pendant l&apos;étalonnage. Vérifiez que personne n&apos;est près de la presse. Lancer l&apos;étalonnage&#xa0;?</translation>
    </message>
    <message>
        <source>保存参数</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>参数已发送到控制板</source>
        <translation>Paramètres envoyés au contrôleur.</translation>
    </message>
    <message>
        <source>将删除全部用户及设置,
确定恢复出厂设置吗？</source>
        <translation>Tous les utilisateurs et réglages seront supprimés. Rétablir les réglages d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>移动速度已设定</source>
        <translation>Vitesse de déplacement réglée</translation>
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
        <translation>Choix du mode</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>UsbImport</name>
    <message>
        <source>导入材质</source>
        <translation>Import matériaux</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>U盘中没有材质文件</source>
        <translation>Aucun fichier de matériau sur la clé USB</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Aucune clé USB trouvée.</translation>
    </message>
</context>
<context>
    <name>UsbState</name>
    <message>
        <source>升级软件</source>
        <translation>Mise à jour logiciel</translation>
    </message>
    <message>
        <source>升级语言包</source>
        <translation>Mise à jour langues</translation>
    </message>
    <message>
        <source>升级文件不存在，请检查。</source>
        <translation>Fichier de mise à jour introuvable. Vérifiez la clé USB.</translation>
    </message>
    <message>
        <source>升级语言包不存在，请检查。</source>
        <translation>Pack de langues introuvable. Vérifiez la clé USB.</translation>
    </message>
</context>
<context>
    <name>UsbView</name>
    <message>
        <source>U盘文件</source>
        <translation>Fichiers USB</translation>
    </message>
    <message>
        <source>升级软件</source>
        <translation>Mise à jour logiciel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>更新语言包</source>
        <translation>Mise à jour langues</translation>
    </message>
    <message>
        <source>导出产量</source>
        <translation>Export production</translation>
    </message>
    <message>
        <source>导出材质</source>
        <translation>Export matériaux</translation>
    </message>
    <message>
        <source>导入材质</source>
        <translation>Import matériaux</translation>
    </message>
    <message>
        <source>未找到U盘</source>
        <translation>Aucune clé USB trouvée.</translation>
    </message>
    <message>
        <source>导出事件</source>
        <translation>Export événements</translation>
    </message>
</context>
<context>
    <name>UserAccounts</name>
    <message>
        <source>用户名错误</source>
        <translation>Nom d&apos;utilisateur invalide</translation>
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation>Le nom d&apos;utilisateur ne doit pas être vide.</translation>
    </message>
    <message>
        <source>用户名只能包含字母、数字和下划线</source>
        <translation>Le nom d&apos;utilisateur ne peut contenir que des lettres, des chiffres et des tirets bas.</translation>
    </message>
    <message>
        <source>用户名称重复</source>
        <translation>Nom déjà utilisé</translation>
    </message>
    <message>
        <source>当前用户名称已存在，请重新输入</source>
        <translation>Ce nom d&apos;utilisateur existe déjà. Saisissez-en un autre.</translation>
    </message>
    <message>
        <source>该用户文件夹名称无效，只能包含字母、数字和下划线</source>
        <translation>Le nom de dossier de cet utilisateur n&apos;est pas valide&#xa0;: seuls les lettres, chiffres et tirets bas sont admis.</translation>
    </message>
    <message>
        <source>切换用户失败</source>
        <translation>Échec du changement d&apos;utilisateur</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在用户信息中重置参数。</source>
        <translation>Les fichiers matériaux de cet utilisateur sont absents. Réinitialisez ses paramètres dans sa page de compte.</translation>
    </message>
    <message>
        <source>切换用户失败，密码错误，请重新输入。</source>
        <translation>Échec du changement d&apos;utilisateur&#xa0;: mot de passe incorrect. Veuillez le ressaisir.</translation>
    </message>
    <message>
        <source>密码错误，请重新输入。</source>
        <translation>Mot de passe incorrect. Veuillez le ressaisir.</translation>
    </message>
    <message>
        <source>创建用户失败</source>
        <translation>Échec de création de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>无法创建该用户的文件，请检查存储空间。</source>
        <translation>Impossible de créer les fichiers de cet utilisateur. Vérifiez l&apos;espace de stockage libre.</translation>
    </message>
    <message>
        <source>修改信息失败</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>无法修改该用户的名称。</source>
        <translation>Impossible de renommer cet utilisateur.</translation>
    </message>
    <message>
        <source>修改密码错误</source>
        <translation>Erreur de mot de passe</translation>
    </message>
    <message>
        <source>密码不能为空</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>重置参数</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>重置参数失败</source>
        <translation>Échec de la réinitialisation des paramètres.</translation>
    </message>
    <message>
        <source>重置参数完成</source>
        <translation>Paramètres réinitialisés.</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>请您确认是否删除该用户？</source>
        <translation>Supprimer cet utilisateur&#xa0;?</translation>
    </message>
    <message>
        <source>该用户不存在</source>
        <translation>Cet utilisateur n&apos;existe pas.</translation>
    </message>
    <message>
        <source>该用户的材质文件缺失，请在设置中恢复出厂设置。</source>
        <translation>Les fichiers matériaux de cet utilisateur sont absents. Rétablissez les réglages d&apos;usine dans les réglages.</translation>
    </message>
    <message>
        <source>将删除该用户的自建材质并恢复出厂参数，确定重置吗？</source>
        <translation>Les matériaux propres de l&apos;utilisateur seront supprimés et les paramètres d&apos;usine rétablis. Réinitialiser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UserInformation</name>
    <message>
        <source>用户</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>Label of the built-in account on the user list</extracomment>
        <translation>Invité</translation>
    </message>
</context>
<context>
    <name>UserNameKeyboard</name>
    <message>
        <source>用户名称</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Suggested name of a new account: letters A-Z, digits and _ only</extracomment>
        <translation>Utilisateur</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaAlarmForms</name>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02&#xa0;: Défaut plateau chauffant. 5 minutes après la mise sous tension, la température a augmenté de moins de 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05&#xa0;: Veille. Après 1 heure sans aucune action, la machine se met en veille et arrête de chauffer</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07&#xa0;: Surcharge moteur, alarme variateur</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Réarmement</translation>
    </message>
    <message>
        <source>请复位后再操作：点按键【←】进行复位。</source>
        <translation>Réarmez avant toute opération&#xa0;: appuyez sur la touche [←].</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Choix du mode</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Quantité cible atteinte. Passer en mode manuel&#xa0;?</translation>
    </message>
    <message>
        <source>挡住光栅请离开</source>
        <translation>Barrière optique coupée. Écartez-vous</translation>
    </message>
    <message>
        <source>设定产量已完成</source>
        <translation>Quantité cible atteinte</translation>
    </message>
    <message>
        <source>急停</source>
        <translation>ARRÊT D&apos;URGENCE</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01&#xa0;: Défaut sonde de température. Connecteur desserré ou sonde endommagée</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaReadyForm</name>
    <message>
        <source>准备中</source>
        <translation>Préparation</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaSerial</name>
    <message>
        <source>控制板未连接，命令未发送</source>
        <translation>Contrôleur non connecté. Commande non envoyée.</translation>
    </message>
</context>
<context>
    <name>ZuzAvazaWork</name>
    <message>
        <source>取消倒计时</source>
        <translation>Annuler le décompte</translation>
    </message>
    <message>
        <source>删除第</source>
        <translation>Supprimer le temps préréglé de l&apos;étape </translation>
    </message>
    <message>
        <source>段预设时间?</source>
        <translation>&#xa0;?</translation>
    </message>
    <message>
        <source>设定:</source>
        <translation>Consigne&#xa0;:</translation>
    </message>
    <message>
        <source>左</source>
        <translation>G</translation>
    </message>
    <message>
        <source>右</source>
        <translation>D</translation>
    </message>
    <message>
        <source>分开计数</source>
        <translation>Séparés</translation>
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
        <translation>Choix du mode</translation>
    </message>
    <message>
        <source>目标产量已完成，切换为手动模式？</source>
        <translation>Quantité cible atteinte. Passer en mode manuel&#xa0;?</translation>
    </message>
    <message>
        <source>半自动</source>
        <translation>Semi-automatique</translation>
    </message>
    <message>
        <source>全自动</source>
        <translation>Automatique</translation>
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
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>红外关闭</source>
        <translation>Infrarouge désactivé</translation>
    </message>
    <message>
        <source>红外打开</source>
        <translation>Infrarouge activé</translation>
    </message>
</context>
<context>
    <name>alightCurtainset</name>
    <message>
        <source>光栅设置</source>
        <translation>Barrière optique</translation>
    </message>
    <message>
        <source>光栅关闭</source>
        <translation>Barrière optique désactivée</translation>
    </message>
    <message>
        <source>光栅打开</source>
        <translation>Barrière optique activée</translation>
    </message>
</context>
<context>
    <name>amachineset</name>
    <message>
        <source>本机设置</source>
        <translation>Réglages machine</translation>
    </message>
    <message>
        <source>光栅设置</source>
        <translation>Barrière optique</translation>
    </message>
    <message>
        <source>红外线</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>移动速度(Lv1-7)</source>
        <translation>Vitesse de déplacement (niveau 1 à 7)</translation>
    </message>
    <message>
        <source>移动延时(S)</source>
        <translation>Délai de déplacement (s)</translation>
    </message>
</context>
<context>
    <name>beepsetting</name>
    <message>
        <source>蜂鸣设置</source>
        <translation>Signal sonore</translation>
    </message>
    <message>
        <source>启用按键蜂鸣</source>
        <translation>Bip des touches</translation>
    </message>
    <message>
        <source>倒计时蜂鸣</source>
        <translation>Bip de décompte</translation>
    </message>
</context>
<context>
    <name>brightSetting</name>
    <message>
        <source>亮度调节</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>亮度</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>eventHistory</name>
    <message>
        <source>事件记录</source>
        <translation>Historique des événements</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>工作</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>近7天报警次数</source>
        <translation>Alarmes des 7 derniers jours</translation>
    </message>
    <message>
        <source>暂无记录</source>
        <translation>Aucune entrée</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>语言切换</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>machinetime</name>
    <message>
        <source>系统日期时间设置</source>
        <translation>Date et heure système</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>准备中</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>控制板无响应</source>
        <translation>Contrôleur sans réponse</translation>
    </message>
</context>
<context>
    <name>productdate</name>
    <message>
        <source>出厂日期</source>
        <translation>Date de fabrication</translation>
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
        <translation>Objectif de production</translation>
    </message>
    <message>
        <source>启用产量设置</source>
        <translation>Activer l&apos;objectif de production</translation>
    </message>
    <message>
        <source>当前设定产量</source>
        <translation>Quantité cible</translation>
    </message>
    <message>
        <source>设置产量</source>
        <translation>Régler la quantité</translation>
    </message>
</context>
<context>
    <name>question</name>
    <message>
        <source>常见问题</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/72°F</source>
        <translation>E02&#xa0;: Défaut plateau chauffant. 5 minutes après la mise sous tension, la température a augmenté de moins de 40℃/72°F</translation>
    </message>
    <message>
        <source>E05:休眠状态,1小时无任何操作自动进入休眠并停止加热</source>
        <translation>E05&#xa0;: Veille. Après 1 heure sans aucune action, la machine se met en veille et arrête de chauffer</translation>
    </message>
    <message>
        <source>E07:电机过载，驱动器报警</source>
        <translation>E07&#xa0;: Surcharge moteur, alarme variateur</translation>
    </message>
    <message>
        <source>E01:温度控头故障,
航空插头没插紧或探温棒损坏</source>
        <translation>E01&#xa0;: Défaut sonde de température. Connecteur desserré ou sonde endommagée</translation>
    </message>
</context>
<context>
    <name>temperatureHistory</name>
    <message>
        <source>温度曲线</source>
        <translation>Courbe de température</translation>
    </message>
    <message>
        <source>实测</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>设定</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>暂无数据</source>
        <translation>Pas encore de données</translation>
    </message>
    <message>
        <source>分钟前</source>
        <translation>Il y a (min)</translation>
    </message>
</context>
</TS>
