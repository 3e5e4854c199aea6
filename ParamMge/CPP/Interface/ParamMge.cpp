/*
 * Manages the press's configuration and technology-library folders: user folders with eight preset
 * material files and an info file, users' own materials, production counts, factory reset, and USB
 * import and export. Commands arrive as "##"-joined text through handle_cmd and Qml_cmd, which
 * dispatch to the member functions. Page paths are resolved with Platform::path and then either
 * checked against the two roots (config_path, config_file) or classified by tree_entry before
 * anything is written, renamed or removed. Removal also needs inside_config_tree. INI files are
 * written through write_ini_keys into a temporary copy that replaces the target, and open_up
 * widens permissions after changes.
 */
#include "ParamMge.h"

#include "BaseParameter.h"
#include "Platform.h"
#include "atomic_file.h"
#include "PrintLog.h"
#include "QmlSignal.h"
#include "global_para.h"
#include "ini_file.h"
#include "NameRule.h"
#include "split_text.h"
#include "UsbTransfer.h"
#include "EventLog/EventLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <algorithm>

namespace {
// Every user of the panel reads and writes the tree.
void open_up(Platform::PanelPath tree)
{
    // Opens up the whole tree named, not just the entry changed; the callers below run it after
    // each change.
    Platform::system(QStringLiteral("chmod 777 %1 -R").arg(Platform::panelPath(tree)));
}

struct Preset {
    int temperature;
    int time;
};
// Factory temperature (°C) and press time (s) of the presets 0 to 7.
const Preset kPresets[8] = {{100, 60}, {160, 15}, {180, 120}, {160, 15}, {180, 60}, {180, 240}, {180, 60}, {190, 480}};

// The full key set of one material. The single timer and the first left and right segments take
// the press time, later segments are 0, every pressure is 50, and each side has one segment with
// index 0. For example, material_values(160, 15) sets m_nDestTimer, m_nDestTimerL1 and
// m_nDestTimerR1 to "15".
ParamMge::KeyValues material_values(int temperature, int time)
{
    const QString t = QString::number(time);
    return {
        {QStringLiteral("m_nDestTemperature"), QString::number(temperature)},
        {QStringLiteral("m_nDestTimer"), t},
        {QStringLiteral("m_nDestTimerL1"), t},
        {QStringLiteral("m_nDestTimerL2"), QStringLiteral("0")},
        {QStringLiteral("m_nDestTimerL3"), QStringLiteral("0")},
        {QStringLiteral("m_nDestTimerL4"), QStringLiteral("0")},
        {QStringLiteral("m_nDestTimerR1"), t},
        {QStringLiteral("m_nDestTimerR2"), QStringLiteral("0")},
        {QStringLiteral("m_nDestTimerR3"), QStringLiteral("0")},
        {QStringLiteral("m_nDestTimerR4"), QStringLiteral("0")},
        {QStringLiteral("m_nDestPress"), QStringLiteral("50")},
        {QStringLiteral("m_nDestPressL"), QStringLiteral("50")},
        {QStringLiteral("m_nDestPressR"), QStringLiteral("50")},
        {QStringLiteral("m_nSegmentCountL"), QStringLiteral("1")},
        {QStringLiteral("m_nSegmentCountR"), QStringLiteral("1")},
        {QStringLiteral("m_nCurCountIndexL"), QStringLiteral("0")},
        {QStringLiteral("m_nCurCountIndexR"), QStringLiteral("0")},
    };
}

// Takes the list by value, so the caller's list keeps its order.
QStringList sorted(QStringList names)
{
    // Exact character order: upper case before lower case, whatever the locale.
    std::sort(names.begin(), names.end());
    return names;
}

QStringList sub_dirs(const QString &dir)
{
    // Folder names only, without "." and ".."; plain files are left out.
    return sorted(QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
}

// Path as given, without trailing separators ("/" stays "/").
QString strip_trailing(QString p)
{
    // For example, "/a/b//" gives "/a/b", and "" stays "".
    while (p.length() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

bool strictly_below(const QString &path, const QString &root)
{
    // Needs a separator after root, so "/cfg/ab" is not below "/cfg/a", and a root is never below
    // itself.
    return !path.isEmpty() && !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}
} // namespace

const char *const ParamMge::kDefaultPassword = "907815";
const char *const ParamMge::kBuiltInUser = "Guest";

// Both default roots end in "/", because later code appends names directly, as in m_strTechPath +
// "MainMaterial".
ParamMge::ParamMge(const QString &name, QObject *parent) : BaseModule(name, QStringLiteral("null"), parent)
{
    m_strTechPath = Platform::path(Platform::PanelPath::TechLibrary) + QLatin1Char('/');
    m_strParaPath = Platform::path(Platform::PanelPath::ConfigDir) + QLatin1Char('/');
    m_log->vlog(QStringLiteral("参数管理ParamMge注册完成"));
}

ParamMge::~ParamMge() = default;

// Created on first use and owned by m_usb, so no transfer object exists until a USB action runs.
UsbTransfer &ParamMge::usb()
{
    if (!m_usb)
        m_usb.reset(new UsbTransfer);
    return *m_usb;
}

ParamMge::KeyValues ParamMge::preset_values(int n)
{
    // An out-of-range number is clamped: -1 gives preset 0, and 9 gives preset 7.
    const Preset &p = kPresets[qBound(0, n, 7)];
    return material_values(p.temperature, p.time);
}

ParamMge::KeyValues ParamMge::new_material_values()
{
    // A new own material starts with preset 0's values: 100 °C and 60 s.
    return material_values(100, 60);
}

bool ParamMge::is_valid_name(const QString &name)
{
    return ::is_valid_name(name);
}

bool ParamMge::write_ini_keys(const QString &file, const KeyValues &values, bool keepOthers)
{
    const QFileInfo fi(file);
    // QSettings would create missing folders; a user folder that could not be made stays missing.
    if (!fi.absoluteDir().exists() || (fi.exists() && !fi.isFile()))
        return false;

    // Keys go into tmp, never into file directly. Old keys are read from file itself, and the
    // lambda hands IniFile::sync's result back to AtomicFile::replace.
    return AtomicFile::replace(file, [&](const QString &tmp) {
        QSettings s(tmp, QSettings::IniFormat);
        s.setIniCodec("UTF-8");
        // With keepOthers false, or with no old file, the result holds only the given values;
        // import relies on this so nothing of an old material survives.
        if (keepOthers && fi.exists()) {
            // Keys we do not set stay; a corrupt file gives what can be read of it.
            QSettings old(file, QSettings::IniFormat);
            old.setIniCodec("UTF-8");
            for (const QString &k : old.allKeys())
                s.setValue(k, old.value(k));
        }
        // Given values are set after the copied ones, so they win over keys of the same name.
        for (const auto &kv : values)
            s.setValue(kv.first, kv.second);
        return IniFile::sync(s);
    });
}

// Uses mkdir, not mkpath, so the parent must already exist. The result is true when the user
// folder is a directory afterwards, whether or not SelfMaterial could be made.
bool ParamMge::create_user_dirs(const QString &userDir)
{
    if (!QFileInfo::exists(userDir)) {
        if (QDir().mkdir(userDir))
            qDebug().noquote() << QStringLiteral("dirUserpath=") + userDir;
    }
    QDir().mkdir(userDir + QStringLiteral("/SelfMaterial"));
    return QFileInfo(userDir).isDir();
}

void ParamMge::write_user_files(const QString &userDir, const QString &password, bool onlyMissing)
{
    // Writes presets 0.ini to 7.ini, each from its preset_values. With onlyMissing, an existing
    // file keeps its values.
    for (int n = 0; n < 8; ++n) {
        const QString f = userDir + QStringLiteral("/%1.ini").arg(n);
        if (onlyMissing && QFileInfo::exists(f))
            continue;
        write_ini_keys(f, preset_values(n));
    }
    const QString info = userDir + QStringLiteral("/info.ini");
    // info.ini holds the password, the local creation time as "yyyy-MM-dd HH:mm:ss" and the
    // selected name "Default"; with onlyMissing, an existing one is left as it is.
    if (onlyMissing && QFileInfo::exists(info))
        return;
    write_ini_keys(info, {
        {QStringLiteral("m_sPassWord"), password},
        {QStringLiteral("m_sCteateTime"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("m_sSelName"), QStringLiteral("Default")},
    });
}

// Builds MainMaterial and Production under configDir/TechLibrary, plus the built-in user with
// missing files only, so a second run repairs rather than resets. It returns true only when the
// user's info.ini and SelfMaterial folder exist at the end; a failed preset write does not make it
// false.
bool ParamMge::install_factory_tree(const QString &configDir)
{
    const QString tech = configDir + QStringLiteral("/TechLibrary");
    if (!QDir().mkpath(tech + QStringLiteral("/MainMaterial")) || !QDir().mkpath(tech + QStringLiteral("/Production")))
        return false;
    const QString guest = tech + QStringLiteral("/MainMaterial/") + QLatin1String(kBuiltInUser);
    if (!create_user_dirs(guest))
        return false;
    write_user_files(guest, QLatin1String(kDefaultPassword), true);
    return QFileInfo(guest + QStringLiteral("/info.ini")).isFile()
        && QFileInfo(guest + QStringLiteral("/SelfMaterial")).isDir();
}

void ParamMge::init()
{
    // A Config folder beside the application, or beside m_strAppDir when that is set, overrides
    // the platform roots; each root is checked on its own.
    const QString appDir = m_strAppDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_strAppDir;
    if (QFileInfo::exists(appDir + QStringLiteral("/Config/TechLibrary")))
        m_strTechPath = appDir + QStringLiteral("/Config/TechLibrary/");
    if (QFileInfo::exists(appDir + QStringLiteral("/Config")))
        m_strParaPath = appDir + QStringLiteral("/Config/");
    qDebug() << "technology library" << m_strTechPath << "configuration" << m_strParaPath;

    // Leftovers are removed before the emptiness check. An empty library (no subfolder at all) is
    // only reported, not rebuilt here.
    remove_write_leftovers(m_strTechPath);
    if (sub_dirs(m_strTechPath).isEmpty())
        show_message(tr("工艺库缺失"));
}

void ParamMge::remove_write_leftovers(const QString &dir)
{
    // A power cut or a kill during a write leaves the writer's temporary copy
    // ("X.ini.AbC123", which would list as an own material called "X.ini") and its
    // lock file, which would hold up the next write of that file. Every file of the
    // tree is ours; the production folder is machine control's, which reports its
    // lock files when it starts.
    if (dir.isEmpty())
        return;
    IniFile::remove_leftovers(dir, false);
    // Production is skipped by name; every other top-level folder, MainMaterial included, is
    // cleaned with the second flag set.
    for (const QString &sub : sub_dirs(dir)) {
        if (sub != QLatin1String("Production"))
            IniFile::remove_leftovers(QDir(dir).filePath(sub), true);
    }
}

QVariant ParamMge::get_config_path()
{
    return QVariant(m_strParaPath);
}

int ParamMge::check_file_exist(const QString &filepath)
{
    // config_path gives an empty path for anything outside both roots, so such a file counts as
    // missing.
    const QString file = config_path(filepath);
    return !file.isEmpty() && QFileInfo::exists(file) ? 1 : 0;
}

int ParamMge::check_dir_exist(const QString &dirpath, int nmkdir)
{
    const QString dir = config_path(dirpath);
    // Makes only one level; with a missing parent, the result stays 0.
    if (nmkdir == 1 && !QFileInfo(dir).isDir()) {
        const bool ok = !dir.isEmpty() && QDir().mkdir(dir);
        qDebug() << "mkdir:" << ok;
    }
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? 1 : 0;
}

QStringList ParamMge::get_all_filesname(const QString &path, const QString &filter)
{
    const QString dir = config_path(path);
    QStringList names;
    if (dir.isEmpty())
        return names;
    // Takes readable files only, sorted. filter is a suffix such as ".ini", matched
    // case-sensitively, and "*" takes all. Names come back without their last suffix: "A.b.ini"
    // gives "A.b".
    const QStringList files = sorted(QDir(dir).entryList(QDir::Files | QDir::Readable));
    for (const QString &f : files) {
        if (filter == QLatin1String("*") || f.endsWith(filter, Qt::CaseSensitive))
            names << QFileInfo(dir + QLatin1Char('/') + f).completeBaseName();
    }
    return names;
}

void ParamMge::reload_para_pack()
{
    // Only machine type 4 switches the local pack name; other types leave it unchanged.
    if (try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt() == 4)
        set_local_para(QStringLiteral("m_strPackName"), QStringLiteral("MainMaterial"));
}

QStringList ParamMge::get_all_username_dirs()
{
    return sub_dirs(m_strTechPath + QStringLiteral("MainMaterial"));
}

void ParamMge::add_new_user(const QString &strUserName, const QString &strPassword)
{
    if (!is_valid_name(strUserName)) {
        qDebug() << "refused user name" << strUserName;
        return;
    }
    const QString users = m_strTechPath + QStringLiteral("MainMaterial");
    const QString dir = users + QLatin1Char('/') + strUserName;
    // A folder of that name that is a link would take the files wherever it leads.
    const QFileInfo fi(dir);
    // Refused when the folder is a link, exists as something other than a folder, or lies outside
    // MainMaterial. Otherwise an existing folder is reused, and its preset and info files are
    // overwritten, since onlyMissing is false.
    if (fi.isSymLink() || (fi.exists() && !fi.isDir()) || !Platform::lies_in(dir, users)) {
        qDebug() << "refused user folder" << dir;
        return;
    }
    create_user_dirs(dir);
    open_up(Platform::PanelPath::MainMaterial);
    write_user_files(dir, strPassword, false);
    // This path is only logged.
    const QString info = m_strTechPath + QStringLiteral("MainMaterial/%1/").arg(strUserName) + QStringLiteral("info.ini");
    qDebug().noquote() << QStringLiteral("创建用户文件完成，") + QStringLiteral(" dirUserpath=") + dir
                              + QStringLiteral(" strUserPwd") + info;
}

bool ParamMge::modify_user(const QString &strUserName, const QString &strNewUserName)
{
    qDebug().noquote() << QStringLiteral("原命名：") + strUserName + QStringLiteral("新命名：") + strNewUserName;
    if (!is_valid_name(strUserName) || !is_valid_name(strNewUserName)) {
        qDebug() << "refused user name";
        return false;
    }
    const QString oldDir = m_strTechPath + QStringLiteral("MainMaterial/%1").arg(strUserName);
    const QString newDir = m_strTechPath + QStringLiteral("MainMaterial/%1").arg(strNewUserName);
    // ok stays false when the old folder is missing or any entry of the new name exists, file or
    // folder; open_up runs either way.
    bool ok = false;
    // rename(2) would silently replace an empty folder of the new name.
    if (QFileInfo(oldDir).isDir() && !QFileInfo::exists(newDir))
        ok = QDir().rename(oldDir, newDir);
    open_up(Platform::PanelPath::MainMaterial);
    return ok;
}

int ParamMge::add_new_selfmaterial(const QString &materialpath, const QString &filename)
{
    // The file ends up as <name>.ini in the folder given. tree_entry must see that folder as a
    // user's SelfMaterial, so the name cannot climb out or land in a preset slot.
    const QString dir = Platform::path(materialpath);
    const QString file = dir + QStringLiteral("/%1.ini").arg(filename);
    qDebug().noquote() << QStringLiteral("path=") + file + QStringLiteral("materialpath=") + materialpath
                              + QStringLiteral("filename=") + filename;
    if (!is_valid_name(filename) || tree_entry(materialpath) != Entry::OwnFolder) {
        qDebug() << "refused own material" << materialpath << filename;
        return -1;
    }
    // The file appears with its keys in one rename: a power cut leaves no empty material.
    write_ini_keys(file, new_material_values());
    open_up(Platform::PanelPath::MainMaterial);
    // A result of 0 means the name and folder passed, and the command handler then switches the
    // page.
    return 0;
}

bool ParamMge::modify_selfmaterial(const QString &sFileNamePath, const QString &sNewFileNamePath)
{
    qDebug().noquote() << QStringLiteral("原路径名：") + sFileNamePath + QStringLiteral("新路径名：") + sNewFileNamePath;
    const QString oldPath = Platform::path(sFileNamePath);
    const QString newPath = Platform::path(sNewFileNamePath);
    // The new name must stay in the old one's folder.
    if (tree_entry(oldPath) != Entry::OwnMaterial || tree_entry(newPath) != Entry::OwnMaterial
        || QFileInfo(oldPath).absolutePath() != QFileInfo(newPath).absolutePath()) {
        qDebug() << "refused material rename";
        return false;
    }
    // QFile::rename does not replace an existing file, so a new name that is already taken gives
    // false.
    bool ok = false;
    if (QFileInfo(oldPath).isFile())
        ok = QFile::rename(oldPath, newPath);
    open_up(Platform::PanelPath::MainMaterial);
    return ok;
}

QString ParamMge::config_path(const QString &path) const
{
    // Gives an empty path outside both roots; every caller treats empty as refused.
    const QString p = Platform::path(path);
    if (p.isEmpty())
        return QString();
    for (const QString &root : {m_strParaPath, m_strTechPath}) {
        if (Platform::lies_in(p, root, true))
            return p;
    }
    qDebug() << "refused a path outside the configuration tree:" << path;
    return QString();
}

// Classifies a path below MainMaterial by its parts as a user, preset, own folder, own material or
// None. The folder is resolved with Platform::resolved, while the last name is kept as written, so
// a link as the last entry is judged by its own name. For example,
// ".../MainMaterial/Anna/SelfMaterial/Rub.ini" gives parts [Anna, SelfMaterial, Rub.ini] and
// OwnMaterial, ".../Anna/3.ini" gives Preset, and ".../Anna/8.ini" gives None.
ParamMge::Entry ParamMge::tree_entry(const QString &path) const
{
    const QString p = strip_trailing(Platform::path(path));
    const int cut = p.lastIndexOf(QLatin1Char('/'));
    if (cut < 0)
        return Entry::None;
    // A path directly under "/" keeps "/" as its folder.
    const QString folder = cut == 0 ? QStringLiteral("/") : p.left(cut);
    const QString usersDir = m_strTechPath + QStringLiteral("MainMaterial");
    if (!Platform::lies_in(folder, usersDir, true))
        return Entry::None;
    const QString parent = Platform::resolved(folder);
    const QString users = Platform::resolved(usersDir);
    QStringList parts;
    // When the folder is MainMaterial itself, parts holds only the last name, which then makes a
    // User.
    if (parent != users)
        parts = split_text(parent.mid(users.length() + 1), QLatin1Char('/'));
    parts << p.mid(cut + 1);

    if (!is_valid_name(parts[0]))
        return Entry::None;
    if (parts.size() == 1)
        return Entry::User;
    // \A and \z anchor the whole name, so "3.ini" matches while "3.ini.bak" and "13.ini" do not.
    static const QRegularExpression preset(QStringLiteral("\\A[0-7]\\.ini\\z"));
    if (parts.size() == 2 && preset.match(parts[1]).hasMatch())
        return Entry::Preset;
    if (parts[1] != QLatin1String("SelfMaterial"))
        return Entry::None;
    if (parts.size() == 2)
        return Entry::OwnFolder;
    const QString file = parts[2];
    // Needs exactly three parts and a valid base name: "Rub.ini" passes, while "Rub.txt", "a
    // b.ini" and anything deeper give None.
    if (parts.size() == 3 && file.endsWith(QLatin1String(".ini")) && is_valid_name(file.left(file.length() - 4)))
        return Entry::OwnMaterial;
    return Entry::None;
}

// Adds a check on disk to tree_entry's verdict: a material or preset must be a file and a user a
// folder. With ownMaterialOnly, only own material files count.
bool ParamMge::names_user_or_material(const QString &path, bool ownMaterialOnly) const
{
    const Entry e = tree_entry(path);
    const QFileInfo fi(Platform::path(path));
    if (e == Entry::OwnMaterial)
        return fi.isFile();
    if (ownMaterialOnly)
        return false;
    if (e == Entry::Preset)
        return fi.isFile();
    return e == Entry::User && fi.isDir();
}

// True only when the entry is strictly below a root in both views: where it sits (its canonical
// parent plus its own name) and where it leads with links followed. A link inside the tree that
// points out fails on target, and an entry reached through a linked parent fails on self. Roots
// that do not exist are dropped, and an entry with no canonical target gives an empty target and
// is refused.
bool ParamMge::inside_config_tree(const QString &path) const
{
    QStringList roots;
    for (const QString &r : {m_strParaPath, m_strTechPath}) {
        const QString c = QFileInfo(r).canonicalFilePath();
        if (!c.isEmpty())
            roots << c;
    }
    const QString p = strip_trailing(QFileInfo(path).absoluteFilePath());
    // Where the entry leads (links followed) and where the entry itself sits.
    const QString target = QFileInfo(p).canonicalFilePath();
    const int cut = p.lastIndexOf(QLatin1Char('/'));
    const QString name = p.mid(cut + 1);
    QString self = target;
    // For "." or "..", the name has no place of its own, so self is the target.
    if (name != QLatin1String(".") && name != QLatin1String("..")) {
        const QString parent = QFileInfo(cut > 0 ? p.left(cut) : QStringLiteral("/")).canonicalFilePath();
        self = parent.isEmpty() ? QString() : parent + QLatin1Char('/') + name;
    }
    // A root itself, seen either way, is never accepted.
    if (roots.contains(target) || roots.contains(self))
        return false;
    auto below = [&roots](const QString &x) {
        return std::any_of(roots.begin(), roots.end(), [&x](const QString &r) { return strictly_below(x, r); });
    };
    return below(target) && below(self);
}

bool ParamMge::delete_file(const QString &strPath)
{
    // Only user folders, presets and own materials that exist as such can be deleted this way.
    if (!names_user_or_material(strPath)) {
        qDebug() << "refused to delete what is no user or material:" << strPath;
        return false;
    }
    return remove_entry(strPath);
}

bool ParamMge::remove_entry(const QString &strPath)
{
    // Without a trailing "/" a link is seen as the link, not as the folder it leads to.
    const QString path = strip_trailing(Platform::path(strPath));
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    // QFileInfo::exists follows links, so a link whose target is gone stops here.
    if (!fi.exists())
        return false;
    if (!inside_config_tree(path)) {
        qDebug() << "refused to delete outside the configuration tree:" << strPath;
        return false;
    }
    if (fi.isSymLink()) {
        // The link only, never what it points to.
        QFile::remove(path);
        qDebug().noquote() << QStringLiteral("删除文件") + strPath;
    } else if (fi.isFile()) {
        QFile::remove(path);
        qDebug().noquote() << QStringLiteral("删除文件") + strPath;
    } else if (fi.isDir()) {
        QDir(path).removeRecursively();
        qDebug().noquote() << QStringLiteral("删除文件夹") + strPath;
    }
    // The result reports that the entry passed the checks and a removal was tried; the results of
    // QFile::remove and removeRecursively are not looked at.
    return true;
}

QString ParamMge::config_file(const QString &path, const QString &folder, const QString &file) const
{
    // Joins path, folder and file with "/" and accepts the result only inside a root; an empty
    // file name gives an empty path.
    if (file.isEmpty())
        return QString();
    const QString f = Platform::path(path + QLatin1Char('/') + folder + QLatin1Char('/') + file);
    for (const QString &root : {m_strParaPath, m_strTechPath}) {
        if (Platform::lies_in(f, root))
            return f;
    }
    qDebug() << "refused a file outside the configuration tree:" << path << folder << file;
    return QString();
}

void ParamMge::set_path_fp_para(const QString &path, const QString &folder, const QString &file, const QString &key,
                                const QString &value)
{
    const QString f = config_file(path, folder, file);
    // A file that is not accepted is skipped without notice.
    if (!f.isEmpty())
        BaseParameter::write_key(f, key, value);
}

QString ParamMge::try_get_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                       const QString &key, const QString &defaultValue)
{
    const QString f = config_file(path, folder, file);
    // A file that is not accepted reads as defaultValue.
    return f.isEmpty() ? defaultValue : BaseParameter::read_key(f, key, defaultValue);
}

QStringList ParamMge::get_production_data()
{
    // The count file is created empty when missing. Each key becomes "key value" in sorted key
    // order, with the value formatted by GlobalPara::to_text.
    const QString file = m_strTechPath + QStringLiteral("Production/ProductionCount.ini");
    if (!QFileInfo::exists(file)) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.close();
    }
    open_up(Platform::PanelPath::TechLibrary);

    QSettings s(file, QSettings::IniFormat);
    QStringList records;
    for (const QString &key : sorted(s.allKeys()))
        records << key + QLatin1Char(' ') + GlobalPara::to_text(s.value(key));
    return records;
}

void ParamMge::handle_cmd(QString cmd)
{
    const QStringList parts = split_cmd(cmd);
    // Only commands whose first part is "Qml" are handled; others are ignored.
    if (parts.value(0) == QLatin1String("Qml"))
        Qml_cmd(untagged(parts));
}

void ParamMge::Qml_cmd(const QString &cmd)
{
    // A path or a name with a further "##" in it is refused: which part was meant is not known.
    static const BusCommand<ParamMge> commands[] = {
        {"RestoreDefaultSet", [](ParamMge *m, const QStringList &) { m->restore_default_set(); }},
        {"delete_file",
         [](ParamMge *m, const QStringList &p) {
             // qml_show_UserInformation is emitted only when the deletion passed its checks.
             if (m->delete_file(p[1]))
                 emit m->qml_show_UserInformation();
         },
         1, true},
        {"add_new_selfmaterial",
         [](ParamMge *m, const QStringList &p) {
             // The page moves on only when the result is 0.
             if (m->add_new_selfmaterial(p[1], p[2]) == 0)
                 emit m->qml_show_TemperatureSet();
         },
         2, true},
        {"delete_selfmaterial", [](ParamMge *m, const QStringList &p) { m->delete_selfmaterial(p[1], p[2]); }, 2, true},
        {"change_language", [](ParamMge *m, const QStringList &p) { emit m->qml_change_language(p[1].toInt()); }, 1},
        {"export_production", [](ParamMge *m, const QStringList &) { m->export_production(); }},
        {"export_materials", [](ParamMge *m, const QStringList &) { m->export_materials(); }},
        {"export_events", [](ParamMge *m, const QStringList &) { m->export_events(); }},
        // The overwrite question's confirm: the stick files whose names exist (no "##" in any).
        {"import_material", [](ParamMge *m, const QStringList &p) { m->import_materials(p.mid(1), true); }, 1},
    };
    // The table is static, built once on the first call.
    run_command(this, commands, split_cmd(cmd));
}

// number is the deleted material's index; when it equals the stored selection, the selection falls
// back to 0. qml_deletefile_Done is emitted only after remove_entry returns true.
void ParamMge::delete_selfmaterial(const QString &path, const QString &number)
{
    if (!names_user_or_material(path, true)) {
        qDebug() << "refused to delete what is no own material:" << path;
        return;
    }
    if (!remove_entry(path))
        return;
    const int del = number.toInt();
    const int cur = try_get_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0")).toInt();
    if (del == cur) {
        qDebug().noquote() << QStringLiteral("删除的自定义材质是当前使用的材质") << del << cur;
        set_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0"));
    }
    emit qml_deletefile_Done();
}

void ParamMge::restore_default_set()
{
    // Written at once rather than batched, because the reset ends by asking for a restart.
    EventLog::note_now(QStringLiteral("factory_reset"));
    QStringList failed;
    // Removes every user folder, then recreates the built-in user with the default password. Panel
    // settings are reset only when every removal succeeded; otherwise the failed names are shown.
    for (const QString &user : get_all_username_dirs()) {
        // Any folder of the list, whatever its name: a reset leaves only the built-in user.
        if (!remove_entry(m_strTechPath + QStringLiteral("MainMaterial/%1").arg(user)))
            failed << user;
    }
    // Runs even when some removals failed.
    add_new_user(QLatin1String(kBuiltInUser), QLatin1String(kDefaultPassword));

    if (failed.isEmpty()) {
        set_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0"));
        set_ini_para(QStringLiteral("m_curUserName"), QLatin1String(kBuiltInUser));
        set_ini_para(QStringLiteral("m_nBright"), QStringLiteral("100"));
        // Brightness and volume are stored and also sent to the pressdeck module, so they take
        // effect now.
        send_cmd(QStringLiteral("pressdeck"), QStringLiteral("Qml##SetBright##100"));
        set_ini_para(QStringLiteral("m_nVolume"), QStringLiteral("20"));
        send_cmd(QStringLiteral("pressdeck"), QStringLiteral("Qml##SetVolume##20"));
        set_ini_para(QStringLiteral("backimg"), QStringLiteral("bk_0.png"));
        show_message(tr("恢复出厂设置完成,请重新开机!"));
    } else {
        show_message(tr("以下用户恢复出厂设置失败:") + failed.join(QLatin1Char(',')));
    }
}

// ---------------------------------------------------------------- USB disk

// The first few of a list and how many more: the text stays inside the box.
static QString first_of(const QStringList &items, const QString &sep)
{
    // For example, five items joined with ", " give "a, b, c, … (+2)".
    const int shown = 3;
    QString text = items.mid(0, shown).join(sep);
    if (items.size() > shown)
        text += sep + QStringLiteral("… (+%1)").arg(items.size() - shown);
    return text;
}

void ParamMge::show_box(const QString &title, const QString &info)
{
    // The title and a cleared command target are stored as ini parameters before show_message
    // opens the box.
    set_ini_para(QStringLiteral("m_strMessageTitle"), title);
    set_ini_para(QStringLiteral("m_strMessageCmdTo"), QString());
    show_message(info);
}

// Returns the current user's SelfMaterial folder, making it when it is missing. It returns empty
// when the stored user name is invalid, the user folder is missing, or the folder is a link or
// lies outside MainMaterial.
QString ParamMge::own_material_dir()
{
    const QString user = try_get_ini_para(QStringLiteral("m_curUserName"), QLatin1String(kBuiltInUser));
    const QString users = m_strTechPath + QStringLiteral("MainMaterial");
    const QString dir = users + QLatin1Char('/') + user + QStringLiteral("/SelfMaterial");
    if (!is_valid_name(user) || !QFileInfo(users + QLatin1Char('/') + user).isDir() || tree_entry(dir) != Entry::OwnFolder)
        return QString();
    // A link whose target is gone is not replaced by a new folder.
    if (!QFileInfo::exists(dir) && !QFileInfo(dir).isSymLink())
        QDir().mkdir(dir);
    // Never through a link: what is written stays in the user's folder.
    if (QFileInfo(dir).isSymLink() || !QFileInfo(dir).isDir() || !Platform::lies_in(dir, users))
        return QString();
    return dir;
}

void ParamMge::export_production()
{
    const QString title = tr("导出产量");
    if (UsbTransfer::stick_dir().isEmpty()) {
        show_box(title, tr("未找到U盘"));
        return;
    }
    UsbTransfer &u = usb();
    const UsbTransfer::Rows rows = u.production_rows(get_production_data());
    // The file name follows the pattern Production_yyyyMMdd_HHmmss.csv, taken from the transfer
    // object's clock.
    const QString name = QStringLiteral("Production_%1.csv").arg(u.now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    // When the transfer rules are not loaded, nothing is written and the failure box is shown.
    if (!u.rules_loaded()
        || !UsbTransfer::write_to_stick(name, UsbTransfer::production_csv(rows, tr("日期"), tr("加工次数"), tr("总数")))) {
        show_box(title, tr("写入U盘失败"));
        return;
    }
    show_box(title, tr("已导出 %1 天的产量到U盘:\n%2").arg(rows.size()).arg(name));
}

void ParamMge::export_materials()
{
    const QString title = tr("导出材质");
    if (UsbTransfer::stick_dir().isEmpty()) {
        show_box(title, tr("未找到U盘"));
        return;
    }
    const QString dir = own_material_dir();
    // A folder that cannot be used and a folder with no materials both lead to the same "nothing
    // to export" box.
    const QStringList files = dir.isEmpty() ? QStringList() : UsbTransfer::own_materials(dir);
    if (files.isEmpty()) {
        show_box(title, tr("没有可导出的自定义材质"));
        return;
    }
    const QString user = try_get_ini_para(QStringLiteral("m_curUserName"), QLatin1String(kBuiltInUser));
    // The new stick folder is named Materials_<user>_yyyyMMdd_HHmmss.
    const QString folder = QStringLiteral("Materials_%1_").arg(user) + usb().now().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    if (!UsbTransfer::export_materials(dir, files, folder)) {
        show_box(title, tr("写入U盘失败"));
        return;
    }
    show_box(title, tr("已导出 %1 个材质到U盘:\n%2").arg(files.size()).arg(folder));
}

void ParamMge::export_events()
{
    const QString title = tr("导出事件");
    if (UsbTransfer::stick_dir().isEmpty()) {
        show_box(title, tr("未找到U盘"));
        return;
    }
    const EventLog *log = EventLog::instance();
    const QString name = QStringLiteral("Events_%1.csv").arg(usb().now().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    const QStringList header{tr("时间", "time of day"), tr("事件"), tr("代码"), tr("数值"), tr("材质"), tr("用户")};
    // Without an open event log, the export shows the write-failure box; the count shown is the
    // log's entry count.
    if (!log || !UsbTransfer::write_to_stick(name, log->export_csv(header))) {
        show_box(title, tr("写入U盘失败"));
        return;
    }
    show_box(title, tr("已导出 %1 条事件到U盘:\n%2").arg(log->size()).arg(name));
}

QStringList ParamMge::usb_material_files()
{
    return UsbTransfer::material_files();
}

// A material key as the pages name its value: "温度", "时间 左2", "压力 右" ...
static QString value_label(const QString &key)
{
    // Takes the first prefix that starts the key. A following L or R becomes the left or right
    // word plus the rest: "m_nDestTimerL2" gives time, left, "2", and "m_nDestPressR" gives
    // pressure, right. Keys matching no prefix come back unchanged.
    static const struct {
        const char *prefix;
        const char *label;
    } names[] = {
        {"m_nDestTemperature", QT_TRANSLATE_NOOP("ParamMge", "温度")},
        {"m_nDestTimer", QT_TRANSLATE_NOOP("ParamMge", "时间")},
        {"m_nDestPress", QT_TRANSLATE_NOOP("ParamMge", "压力")},
        {"m_nSegmentCount", QT_TRANSLATE_NOOP("ParamMge", "时间段数")},
        {"m_nCurCountIndex", QT_TRANSLATE_NOOP("ParamMge", "当前时间段")},
    };
    for (const auto &n : names) {
        if (!key.startsWith(QLatin1String(n.prefix)))
            continue;
        const QString rest = key.mid(int(qstrlen(n.prefix)));
        QString text = ParamMge::tr(n.label);
        if (rest.startsWith(QLatin1Char('L')))
            text += QLatin1Char(' ') + ParamMge::tr("左") + rest.mid(1);
        else if (rest.startsWith(QLatin1Char('R')))
            text += QLatin1Char(' ') + ParamMge::tr("右") + rest.mid(1);
        return text;
    }
    return key;
}

void ParamMge::import_materials(const QStringList &files, bool overwrite)
{
    const QString title = tr("导入材质");
    if (UsbTransfer::stick_dir().isEmpty()) {
        show_box(title, tr("未找到U盘"));
        return;
    }
    const QString dir = own_material_dir();
    // The key names of a new material, which read_material is given to check each stick file
    // against.
    QStringList keys;
    for (const auto &kv : new_material_values())
        keys << kv.first;

    // Every file is judged before anything is written, and an existing name is
    // asked about before anything is written: the operator gets one report.
    struct Judged {
        QString rel;
        UsbTransfer::Material m;
        QString why;
    };
    QList<Judged> judged;
    QStringList asked;   // names that would replace a material
    QSet<QString> named;
    for (const QString &rel : files) {
        // usb() creates the transfer object on first use; the verdict decides whether the file
        // gets a refusal reason.
        Judged j{rel, usb().read_material(rel, keys), QString()};
        switch (j.m.verdict) {
        case UsbTransfer::Verdict::Name: j.why = tr("名称无效"); break;
        case UsbTransfer::Verdict::NotPlain: j.why = tr("不是普通文件"); break;
        case UsbTransfer::Verdict::Damaged: j.why = tr("文件不完整或已损坏"); break;
        case UsbTransfer::Verdict::Value: j.why = tr("数值超出范围: %1").arg(value_label(j.m.key)); break;
        case UsbTransfer::Verdict::Ok: break;
        }
        // Names are checked for collision only when the file passed and a target folder exists.
        if (j.why.isEmpty() && !dir.isEmpty()) {
            const QFileInfo fi(dir + QLatin1Char('/') + j.m.name + QStringLiteral(".ini"));
            // A name met twice in the pick replaces itself too.
            if ((fi.exists() || fi.isSymLink() || named.contains(j.m.name)) && !asked.contains(j.m.name))
                asked << j.m.name;
            named.insert(j.m.name);
        }
        judged << j;
    }

    // Asked as the new-material page asks, once for all (the window shows one question
    // at a time), with the names under it; confirming imports the whole pick.
    if (!asked.isEmpty() && !overwrite) {
        const QString question = asked.size() == 1 ? tr("当前材质名称已存在，是否覆盖？")
                                                   : tr("以下材质名称已存在，是否全部覆盖？");
        QStringList cmd{QStringLiteral("Qml"), QStringLiteral("import_material")};
        // The confirm command repeats the whole pick as Qml##import_material##files, which comes
        // back here with overwrite true; nothing is written before that.
        cmd << files;
        ask_question(tr("材质名称重复"), question + QLatin1Char('\n') + first_of(asked, QStringLiteral(", ")),
                     cmd.join(QStringLiteral("##")), module_name());
        return;
    }

    // A set, so a name given twice counts once in the total.
    QSet<QString> imported;
    QStringList refused;   // "file: reason"
    for (Judged &j : judged) {
        if (j.why.isEmpty()) {
            const QString target = dir + QLatin1Char('/') + j.m.name + QStringLiteral(".ini");
            // Refused when there is no folder, or the target is a link or not a file. Writing
            // without the old keys replaces an old material wholesale.
            const QFileInfo fi(target);
            // The material becomes the file's keys, nothing of an old one stays.
            if (!dir.isEmpty() && !fi.isSymLink() && (fi.isFile() || !fi.exists()) && write_ini_keys(target, j.m.values, false))
                imported.insert(j.m.name);
            else
                j.why = tr("保存失败");
        }
        if (!j.why.isEmpty())
            refused << j.rel + QStringLiteral(": ") + j.why;
    }
    if (!imported.isEmpty())
        open_up(Platform::PanelPath::MainMaterial);

    // The report gives the number of names imported and at most three refusals, with how many
    // more.
    QString info = tr("已导入 %1 个材质").arg(imported.size());
    if (!refused.isEmpty())
        info += QLatin1Char('\n') + tr("未导入:") + QLatin1Char('\n') + first_of(refused, QStringLiteral("\n"));
    show_box(title, info);
}
