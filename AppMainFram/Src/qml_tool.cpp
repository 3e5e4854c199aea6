#include "qml_tool.h"

#include "BaseModule.h"
#include "Platform.h"
#include "split_text.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
int g_autoAnswer = -1;

bool boxesPossible()
{
    return g_autoAnswer < 0 && qobject_cast<QApplication *>(QCoreApplication::instance());
}
}

QmlTool::QmlTool(QObject *parent) : QObject(parent) {}

void QmlTool::set_auto_answer(int answer)
{
    g_autoAnswer = answer;
}

void QmlTool::send_cmd(const QString &target, const QString &command)
{
    BaseModule::bus_send(target, command);
}

int QmlTool::show_question_mesgbox(const QString &title, const QString &info, const QString &agree, const QString &reject)
{
    emit box_shown(QStringLiteral("question"), title, info);
    if (!boxesPossible())
        return g_autoAnswer < 0 ? 0 : g_autoAnswer;
    QMessageBox box(QMessageBox::Question, title, info);
    QPushButton *yes = box.addButton(agree.isEmpty() ? tr("确定") : agree, QMessageBox::AcceptRole);
    box.addButton(reject.isEmpty() ? tr("取消") : reject, QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == reinterpret_cast<QAbstractButton *>(yes) ? 1 : 0;
}

void QmlTool::show_info_mesgbox(const QString &title, const QString &info)
{
    emit box_shown(QStringLiteral("info"), title, info);
    if (boxesPossible())
        QMessageBox::information(nullptr, title, info);
}

void QmlTool::show_warning_mesgbox(const QString &title, const QString &info)
{
    emit box_shown(QStringLiteral("warning"), title, info);
    if (boxesPossible())
        QMessageBox::warning(nullptr, title, info);
}

void QmlTool::show_infobox_RedBtn(const QString &title, const QString &info)
{
    emit box_shown(QStringLiteral("info"), title, info);
    if (!boxesPossible())
        return;
    QMessageBox box(QMessageBox::NoIcon, title, info);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setStyleSheet(QStringLiteral("background-color:#c0392b;color:white;min-width:120px;min-height:48px;"));
    box.exec();
}

QStringList QmlTool::get_all_files(const QString &path, const QString &filter, int nAndDir)
{
    QDir dir(path);
    if (!dir.exists())
        return {};
    const QStringList filters = split_text_any(filter, QStringLiteral("; "));
    QDir::Filters f = QDir::Files;
    if (nAndDir != 0)
        f |= QDir::Dirs | QDir::NoDotAndDotDot;
    return dir.entryList(filters, f, QDir::Name);
}

QStringList QmlTool::get_all_dirs(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return {};
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString QmlTool::get_base_path()
{
    return Platform::projectDir() + QLatin1Char('/');
}

QString QmlTool::get_udisk_path()
{
    return Platform::path(QStringLiteral("/mnt/disk")) + QLatin1Char('/');
}

bool QmlTool::copy_file(const QString &src, const QString &tar)
{
    if (!QFileInfo(src).isFile())
        return false;
    QDir().mkpath(QFileInfo(tar).absolutePath());
    // Copy beside the target, then swap, so a failed copy keeps the old file.
    const QString tmp = tar + QStringLiteral(".part");
    QFile::remove(tmp);
    if (!QFile::copy(src, tmp))
        return false;
    QFile::remove(tar);
    return QFile::rename(tmp, tar);
}

bool QmlTool::delete_file(const QString &strPath)
{
    if (strPath.isEmpty())
        return false;
    const QString abs = QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
    const QStringList allowed{QDir::cleanPath(Platform::projectDir()),
                              QDir::cleanPath(Platform::path(QStringLiteral("/mnt/disk")))};
    bool inside = false;
    for (const QString &root : allowed)
        inside = inside || abs.startsWith(root + QLatin1Char('/'));
    if (!inside || !QFileInfo(abs).isFile()) {
        qDebug() << "delete_file refused:" << strPath;
        return false;
    }
    return QFile::remove(abs);
}
