#pragma once

#include "BaseModule.h"

#include <QPair>
#include <QStringList>
#include <QVariant>

#include <memory>

class UsbTransfer;

// Parameter management: the configuration tree on the panel's disk, the
// operator accounts, the material files and the factory reset.
class ParamMge : public BaseModule
{
    Q_OBJECT
public:
    explicit ParamMge(const QString &name = QStringLiteral("param_mge"), QObject *parent = nullptr);
    ~ParamMge() override;

    using KeyValues = QList<QPair<QString, QString>>;

    static const char *const kDefaultPassword;   // the built-in user's password
    static const char *const kBuiltInUser;

    // The seventeen material keys: factory values of preset n (0 to 7) and of a new own material.
    static KeyValues preset_values(int n);
    static KeyValues new_material_values();

    // Writes the keys into the INI file (UTF-8, group General); other keys of an
    // existing file stay unless keepOthers is false. The file is replaced atomically.
    // Nothing is written when the folder does not exist.
    static bool write_ini_keys(const QString &file, const KeyValues &values, bool keepOthers = true);

    // The user folder (one level: its parent must exist) and its own-material folder.
    static bool create_user_dirs(const QString &userDir);
    // Presets 0 to 7 and the user record. onlyMissing leaves existing files alone
    // (installation over an operator's data); otherwise their keys are overwritten.
    static void write_user_files(const QString &userDir, const QString &password, bool onlyMissing);
    // Lays out the factory tree below configDir ("<project>/Config"), creating only what is missing.
    static bool install_factory_tree(const QString &configDir);

    // The name rule of NameRule.h, for callers that hold the module.
    static bool is_valid_name(const QString &name);

    // Application directory whose "Config" folder replaces the compiled-in one (tests, tools).
    void set_app_dir(const QString &dir) { m_strAppDir = dir; }

    Q_INVOKABLE QVariant get_config_path();
    Q_INVOKABLE int check_file_exist(const QString &filepath);
    Q_INVOKABLE int check_dir_exist(const QString &dirpath, int nmkdir = 0);
    Q_INVOKABLE QStringList get_all_filesname(const QString &path, const QString &filter = QStringLiteral("*"));
    Q_INVOKABLE void reload_para_pack();

    Q_INVOKABLE QStringList get_all_username_dirs();
    Q_INVOKABLE void add_new_user(const QString &strUserName, const QString &strPassword);
    Q_INVOKABLE bool modify_user(const QString &strUserName, const QString &strNewUserName);

    Q_INVOKABLE int add_new_selfmaterial(const QString &materialpath, const QString &filename);
    Q_INVOKABLE bool modify_selfmaterial(const QString &sFileNamePath, const QString &sNewFileNamePath);

    Q_INVOKABLE bool delete_file(const QString &strPath);

    // The screens' single-key access to material and user files: the framework's
    // path-file store, confined to the configuration tree.
    Q_INVOKABLE void set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                      const QString &key, const QString &value);
    Q_INVOKABLE QString try_get_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                             const QString &key, const QString &defaultValue);
    Q_INVOKABLE QStringList get_production_data();

    // USB disk: the material files on the stick (paths relative to it), and their
    // import into the current user's own materials. A name that exists is asked
    // about; the outcome is shown as a message box.
    Q_INVOKABLE QStringList usb_material_files();
    Q_INVOKABLE void import_materials(const QStringList &files, bool overwrite = false);
    // The production records as a CSV file and the current user's own materials as
    // a folder on the stick; the message box says where and how many.
    void export_production();
    void export_materials();
    // The event log as a CSV file on the stick.
    void export_events();
    UsbTransfer &usb();

    QString m_strTechPath;
    QString m_strParaPath;

signals:
    void qml_show_UserInformation();
    void qml_show_TemperatureSet();
    void qml_deletefile_Done();
    void qml_change_language(int nIndex);

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;

private:
    void Qml_cmd(const QString &cmd);
    void restore_default_set();
    void delete_selfmaterial(const QString &path, const QString &number);
    // True when path lies strictly inside the configuration tree, symbolic links resolved.
    bool inside_config_tree(const QString &path) const;
    // The path as the file operations use it, when it leads into the configuration
    // tree (the tree itself included); empty otherwise.
    QString config_path(const QString &path) const;
    // The file path/folder/file as the path-file store names it, when it lies strictly
    // inside the configuration tree; empty otherwise.
    QString config_file(const QString &path, const QString &folder, const QString &file) const;

    enum class Entry { None, User, Preset, OwnFolder, OwnMaterial };
    // What path names in the user tree, judged by where the entry itself sits (a link
    // as its last part is not followed) and by names the keyboard can type.
    Entry tree_entry(const QString &path) const;
    // True when path names exactly one existing user, preset or own material.
    bool names_user_or_material(const QString &path, bool ownMaterialOnly = false) const;
    // Removes a file, a folder tree or a link inside the configuration tree.
    bool remove_entry(const QString &strPath);

    QString m_strAppDir;
    void remove_write_leftovers(const QString &dir);
    // The current user's own-material folder, made when missing; empty when unusable.
    QString own_material_dir();
    void show_box(const QString &title, const QString &info);

    std::unique_ptr<UsbTransfer> m_usb;
};
