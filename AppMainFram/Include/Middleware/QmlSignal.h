#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The single UI signal object (cpp_signal). Modules emit, screens handle.
// Some signals are only declared so that the screens that connect to them load.
class QmlSignal : public QObject
{
    Q_OBJECT
    // True while the controller board does not answer; every page can bind to it.
    Q_PROPERTY(bool controller_stale READ controller_stale NOTIFY update_controller_stale)
    // False until the link has had its first valid status report: until then its
    // values are start values, not measurements.
    Q_PROPERTY(bool controller_reported READ controller_reported NOTIFY update_controller_reported)
public:
    static QmlSignal *get_instance();

    bool controller_stale() const { return m_bControllerStale; }
    // Set by the controller link only.
    void set_controller_stale(bool stale)
    {
        if (stale == m_bControllerStale)
            return;
        m_bControllerStale = stale;
        emit update_controller_stale(stale);
    }
    bool controller_reported() const { return m_bControllerReported; }
    void set_controller_reported(bool reported)
    {
        if (reported == m_bControllerReported)
            return;
        m_bControllerReported = reported;
        emit update_controller_reported(reported);
    }

signals:
    void qml_test(QString str);
    void qml_fresh_parameter();
    void update_tportstate(int nisOpen);
    void update_cur_act_temperature(double dTemperature);
    void update_cur_act_heat_second(int nSecond);
    void update_zuzavaza_currentside(double nside);
    void update_zuzavaza_workui(bool bRun);
    void update_zuzavaza_EmergencyForm(bool bShow);
    void update_zuzavaza_ReadyForm(bool bShow);
    void update_zuzavaza_workcount(double dcount);
    void update_zuzavaza_setprdcount(double dcount);
    void update_zuzavaza_SetPrdDoneForm(bool bShow);
    void update_zuzavaza_ErrorMsg(int nNum);
    void update_zuzavaza_press(double dpress);
    void update_print_stopwork();
    void update_zuzavaza_FirstOnTemper();
    void update_zuzavaza_Backimg(QString strImageName);
    void update_MachineTime(QString strMachineTime);
    void update_cur_dest_temperature(double dTemperature);
    void update_cur_dest_time(int nSecond);
    void update_zuzavaza_ambienttemp(double dtemp);
    void update_zuzavaza_humidity(double dhuidity);
    void update_showTempl(int bShow);
    void update_showHumidy(int bSHow);
    void update_file_trans_progress(double value);
    void update_takephoto_trans_progress(double value);
    void update_tportname(QStringList slist);
    void update_texturename(QString strName);
    void update_controller_stale(bool bStale);
    void update_controller_reported(bool bReported);

    // Handled by screens, emitted by nothing here.
    void update_chosematerial();
    void update_zuzavaza_RecvDateForm(QString text);
    void update_cur_dest_pressure(double dTemperature);
    void update_zuzavaza_recvtemp(QString strinfo);
    void update_runjht(QString strFile, QString strName);
    void enableShowMoveKeyBoard(int nShow);
    void update_sendtext(QString str);
    void qml_serial_recv(QString str);
    void qml_serial_recv_text(QString str);
    void qml_serial_recv_size(QString str);
    void qml_serial_recv_grbl(QString str);
    void updata_preview_dxf();
    void updata_progress_dxf(double dgress);

private:
    bool m_bControllerStale = false;
    bool m_bControllerReported = false;
    explicit QmlSignal(QObject *parent = nullptr) : QObject(parent) {}
};
