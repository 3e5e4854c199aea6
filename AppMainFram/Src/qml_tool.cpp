#include "qml_tool.h"

#include "BaseModule.h"
#include "Platform.h"
#include "atomic_file.h"
#include "split_text.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The screens write only below the configuration tree and read there and on the USB disk.
QStringList write_roots()
{
    return {Platform::path(Platform::PanelPath::ConfigDir)};
}

QStringList read_roots()
{
    return write_roots() << Platform::path(Platform::PanelPath::UsbDisk);
}

// The path as the file operations use it (panel path mapped, "." and ".." collapsed)
// when it lies in one of roots; empty otherwise. With entryOnly a link as the last
// part is judged where it sits, not where it points.
QString confined(const QString &path, const QStringList &roots, bool orSame, bool entryOnly = false)
{
    const QString p = Platform::path(path);
    const QString judged = entryOnly ? QFileInfo(p).absolutePath() : p;
    for (const QString &root : roots) {
        if (!p.isEmpty() && Platform::lies_in(judged, root, orSame || entryOnly))
            return p;
    }
    qDebug() << "refused a path outside the panel's trees:" << path;
    return QString();
}
}

QmlTool::QmlTool(QObject *parent) : QObject(parent) {}

bool QmlTool::boxes_possible() const
{
    return m_nAutoAnswer < 0 && qobject_cast<QApplication *>(QCoreApplication::instance());
}

void QmlTool::send_cmd(const QString &target, const QString &command)
{
    BaseModule::bus_send(target, command);
}

void QmlTool::send_cmd_later(const QString &target, const QString &command)
{
    // By name, so that a subclass's send_cmd is the one that runs.
    QMetaObject::invokeMethod(this, "send_cmd", Qt::QueuedConnection, Q_ARG(QString, target), Q_ARG(QString, command));
}

int QmlTool::show_question_mesgbox(const QString &title, const QString &info, const QString &agree, const QString &reject)
{
    emit box_shown(QStringLiteral("question"), title, info);
    if (!boxes_possible())
        return m_nAutoAnswer < 0 ? 0 : m_nAutoAnswer;
    QMessageBox box(QMessageBox::Question, title, info);
    QPushButton *yes = box.addButton(agree.isEmpty() ? tr("确定") : agree, QMessageBox::AcceptRole);
    box.addButton(reject.isEmpty() ? tr("取消") : reject, QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == reinterpret_cast<QAbstractButton *>(yes) ? 1 : 0;
}

void QmlTool::show_info_mesgbox(const QString &title, const QString &info)
{
    emit box_shown(QStringLiteral("info"), title, info);
    if (boxes_possible())
        QMessageBox::information(nullptr, title, info);
}

void QmlTool::show_warning_mesgbox(const QString &title, const QString &info)
{
    emit box_shown(QStringLiteral("warning"), title, info);
    if (boxes_possible())
        QMessageBox::warning(nullptr, title, info);
}

void QmlTool::show_infobox_RedBtn(const QString &title, const QString &info)
{
    emit box_shown(QStringLiteral("info"), title, info);
    if (!boxes_possible())
        return;
    QMessageBox box(QMessageBox::NoIcon, title, info);
    QPushButton *ok = box.addButton(tr("确定"), QMessageBox::AcceptRole);
    ok->setStyleSheet(QStringLiteral("background-color:#c0392b;color:white;min-width:120px;min-height:48px;"));
    box.exec();
}

QStringList QmlTool::get_all_files(const QString &path, const QString &filter, int nAndDir)
{
    const QString p = confined(path, read_roots(), true);
    QDir dir(p);
    if (p.isEmpty() || !dir.exists())
        return {};
    const QStringList filters = split_text_any(filter, QStringLiteral("; "));
    QDir::Filters f = QDir::Files;
    if (nAndDir != 0)
        f |= QDir::Dirs | QDir::NoDotAndDotDot;
    return dir.entryList(filters, f, QDir::Name);
}

QStringList QmlTool::get_all_dirs(const QString &path)
{
    const QString p = confined(path, read_roots(), true);
    QDir dir(p);
    if (p.isEmpty() || !dir.exists())
        return {};
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString QmlTool::get_base_path()
{
    return Platform::projectDir() + QLatin1Char('/');
}

QString QmlTool::get_udisk_path()
{
    return Platform::path(Platform::PanelPath::UsbDisk) + QLatin1Char('/');
}

bool QmlTool::udisk_found()
{
    return Platform::mounted(Platform::PanelPath::UsbDisk);
}

bool QmlTool::copy_file(const QString &src, const QString &tar)
{
    const QString from = confined(src, read_roots(), false);
    const QString to = confined(tar, write_roots(), false);
    if (from.isEmpty() || to.isEmpty() || !QFileInfo(from).isFile() || QFileInfo(to).isDir())
        return false;
    QDir().mkpath(QFileInfo(to).absolutePath());
    return AtomicFile::replace_with_copy(to, from);
}

bool QmlTool::delete_file(const QString &strPath)
{
    const QString path = confined(strPath, write_roots(), false, true);
    const QFileInfo fi(path);
    // One plain file; a link is refused, whatever it points to.
    if (path.isEmpty() || fi.isSymLink() || !fi.isFile()) {
        qDebug() << "delete_file refused:" << strPath;
        return false;
    }
    return QFile::remove(path);
}
