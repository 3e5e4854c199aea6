/*
 * Keeps temperature samples in a fixed-size ring, overwriting the oldest once full, and reads them
 * back by age from the newest. push writes at m_nNext and wraps it; at maps an age to a slot
 * counted back from m_nNext; points walks ages by step to flatten samples for a chart.
 */
#include "TemperatureHistory.h"

#include <QtGlobal>

TemperatureHistory::TemperatureHistory(int capacity) : m_samples(qMax(1, capacity))
{
}

void TemperatureHistory::add(int measured, int set)
{
    push(Sample{measured, set, true});
}

void TemperatureHistory::add_gap()
{
    push(Sample());
}

void TemperatureHistory::push(const Sample &sample)
{
    m_samples[m_nNext] = sample;
    // With capacity 1800, writing slot 1799 wraps m_nNext to 0; m_nCount stops growing at 1800.
    m_nNext = (m_nNext + 1) % m_samples.size();
    if (m_nCount < m_samples.size())
        ++m_nCount;
}

void TemperatureHistory::clear()
{
    m_nNext = 0;
    m_nCount = 0;
}

TemperatureHistory::Sample TemperatureHistory::at(int age) const
{
    if (age < 0 || age >= m_nCount)
        return Sample();
    const int n = m_samples.size();
    // With n = 1800, m_nNext = 0 and age 0: (-1 % 1800) is -1 in C++, plus 1800 and modulo again
    // gives 1799, the slot written last.
    return m_samples.at(((m_nNext - 1 - age) % n + n) % n);
}

QVariantList TemperatureHistory::points(int step) const
{
    step = qMax(1, step);
    QVariantList out;
    out.reserve(2 * ((m_nCount + step - 1) / step));
    for (int age = 0; age < m_nCount; age += step) {
        const Sample s = at(age);
        if (s.valid)
            out << s.measured << s.set;
        else
            out << QVariant() << QVariant();
    }
    return out;
}
