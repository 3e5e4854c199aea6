#pragma once

#include "BaseModule.h"

#include <QList>
#include <QStringList>

#include <functional>

class QTimer;

// The main module: routes the screens' system commands, arms and feeds the
// hardware watchdog, writes the start values and performs the panel's
// system services (buzzer, backlight, volume, clock, updates).
class PressDeck : public BaseModule
{
    Q_OBJECT
public:
    explicit PressDeck(const QString &name = QStringLiteral("pressdeck"), QObject *parent = nullptr);
    ~PressDeck() override;

    // Disarms and closes the watchdog; harmless when it is not open.
    Q_INVOKABLE void closedog();
    Q_INVOKABLE void exitSoft();
    // 1: "set quantity", 2: "leave production mode", 0: box closed otherwise.
    Q_INVOKABLE int show_question_productionDone(const QString &title, const QString &info);
    Q_INVOKABLE void openSerial();
    Q_INVOKABLE void closeSerial();
    Q_INVOKABLE void refreshPort();

    int watchdog_fd() const { return m_wdt_fd; }

    // Tests stand in for the modal dialogs, which would block offscreen.
    // The folder chooser gets (title, start folder) and returns the chosen
    // folder, empty when cancelled; the question gets (title, info).
    using FolderChooser = std::function<QString(const QString &, const QString &)>;
    using QuestionAnswer = std::function<int(const QString &, const QString &)>;
    void set_folder_chooser(FolderChooser chooser) { m_folderChooser = std::move(chooser); }
    void set_question_answer(QuestionAnswer answer) { m_questionAnswer = std::move(answer); }

    // "year-month-day hour:minute:second", 1 to 4 digits a field, nothing else.
    static bool is_machine_time_text(const QString &text);
    // A whole number read from text and limited to lo..hi; false when the text is
    // no number (then value is left alone). Huge values clamp, never overflow.
    static bool read_bounded(const QString &text, int lo, int hi, int &value);

signals:
    void update_reloadSoft();

public slots:
    void init() override;
    void handle_cmd(QString cmd) override;

private slots:
    void feed_watchdog();
    void progress_step();

private:
    void Qml_cmd(const QString &cmd);

    // Commands; f[0] is the command word.
    void cmd_bee(const QStringList &f);
    void cmd_set_bright(const QStringList &f);
    void cmd_set_volume(const QStringList &f);
    void cmd_get_machine_time(const QStringList &f);
    void cmd_set_machine_time(const QStringList &f);
    void cmd_show_templ(const QStringList &f);
    void cmd_show_humidy(const QStringList &f);
    void cmd_update_sys(const QStringList &f);
    void cmd_update_lang(const QStringList &f);
    void cmd_update_zemtor(const QStringList &f);
    void cmd_open_pdf(const QStringList &f);
    void cmd_set_import_path(const QStringList &f);
    void cmd_set_udisk_path(const QStringList &f);
    void cmd_start_progress(const QStringList &f);
    void cmd_stop_progress(const QStringList &f);
    void cmd_ignored(const QStringList &f);

    void installation_fix();
    void open_watchdog();
    void apply_brightness(int value);
    void choose_folder(const QString &key);
    void call_motion(const char *method);
    void buzz(const QList<int> &writes);
    void buzz_step();

    FolderChooser m_folderChooser;
    QuestionAnswer m_questionAnswer;
    QTimer *m_wdtTimer = nullptr;
    QTimer *m_progressTimer = nullptr;
    QTimer *m_clickTimer = nullptr;
    // Buzzer writes (0 or 1) still to come; kClickWait holds the rest for the click's length.
    QList<int> m_buzzer;
    int m_wdt_fd = -1;
    double m_dProgress = 0;
    double m_dProgressEnd = 0;
    int m_nProgressKind = 0;
};
