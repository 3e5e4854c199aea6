#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The UI's tool object (cpp_tool): the command bus, modal boxes and file helpers.
class QmlTool : public QObject
{
    Q_OBJECT
public:
    explicit QmlTool(QObject *parent = nullptr);

    Q_INVOKABLE void send_cmd(const QString &target, const QString &command);
    // The same, one turn of the event loop later, whatever happens meanwhile to the
    // page that asked for it.
    Q_INVOKABLE void send_cmd_later(const QString &target, const QString &command);

    Q_INVOKABLE int show_question_mesgbox(const QString &title, const QString &info,
                                          const QString &agree = QString(), const QString &reject = QString());
    Q_INVOKABLE void show_info_mesgbox(const QString &title, const QString &info);
    Q_INVOKABLE void show_warning_mesgbox(const QString &title, const QString &info);
    Q_INVOKABLE void show_infobox_RedBtn(const QString &title, const QString &info);

    // Paths are panel paths, "." and ".." collapsed and links resolved: the file
    // helpers read below the configuration tree and on the USB disk, and write and
    // delete only below the configuration tree.

    // File names in path (sorted); filter is a list of wildcards separated by
    // ';' or ' ' ("*.pdf;*.PDF"); nAndDir != 0 lists folders too.
    Q_INVOKABLE QStringList get_all_files(const QString &path, const QString &filter = QString(), int nAndDir = 0);
    Q_INVOKABLE QStringList get_all_dirs(const QString &path);
    Q_INVOKABLE QString get_base_path();
    Q_INVOKABLE QString get_udisk_path();
    // A USB disk is mounted at the disk path.
    Q_INVOKABLE bool udisk_found();
    Q_INVOKABLE bool copy_file(const QString &src, const QString &tar);
    // Removes one plain file (never a link) inside the configuration tree.
    Q_INVOKABLE bool delete_file(const QString &strPath);

    // Tests answer boxes without a modal loop: -1 shows real boxes.
    void set_auto_answer(int answer) { m_nAutoAnswer = answer; }

signals:
    void box_shown(QString kind, QString title, QString info);

private:
    bool boxes_possible() const;

    int m_nAutoAnswer = -1;
};
