#pragma once

#include <QVector>

// The last half hour of platen temperature, one sample a second, in a ring of
// fixed size: nothing grows and nothing is written to flash.
class TemperatureHistory
{
public:
    struct Sample {
        int measured = 0;   // tenths of a degree Celsius
        int set = 0;
    };
    static const int kCapacity = 30 * 60;

    explicit TemperatureHistory(int capacity = kCapacity);

    void add(int measured, int set);
    void clear();
    int size() const { return m_nCount; }
    int capacity() const { return m_samples.size(); }
    // age 0 is the newest sample, size() - 1 the oldest.
    Sample at(int age) const;

private:
    QVector<Sample> m_samples;
    int m_nNext = 0;     // slot the next sample goes into
    int m_nCount = 0;
};
