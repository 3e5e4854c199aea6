#pragma once

#include <QVariantList>
#include <QVector>

// The last half hour of platen temperature, one sample a second, in a ring of
// fixed size: nothing grows and nothing is written to flash.
class TemperatureHistory
{
public:
    struct Sample {
        int measured = 0;   // tenths of a degree Celsius
        int set = 0;
        bool valid = false; // false: the controller was silent that second
    };
    static const int kCapacity = 30 * 60;

    explicit TemperatureHistory(int capacity = kCapacity);

    void add(int measured, int set);
    // A second without word from the controller: keeps the time axis true.
    void add_gap();
    void clear();
    int size() const { return m_nCount; }
    int capacity() const { return m_samples.size(); }
    // age 0 is the newest sample, size() - 1 the oldest.
    Sample at(int age) const;
    // Every step-th sample from the newest, flat as measured, set, measured, set, ...
    // in tenths of a degree Celsius; a silent second gives two invalid values
    // (undefined in QML). What a chart needs, without the whole ring each time.
    QVariantList points(int step) const;

private:
    void push(const Sample &sample);

    QVector<Sample> m_samples;
    int m_nNext = 0;     // slot the next sample goes into
    int m_nCount = 0;
};
