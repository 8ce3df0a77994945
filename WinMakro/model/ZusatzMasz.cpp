// The extra dimension record.
#include <cmath>

#include "MZusatzMasz.h"

int CMZusatzMasz::GetFixedLengthIndex(double value) const {
    for (size_t i = 0; i < m_FixedLengths.size(); ++i) {
        if (std::fabs(std::fabs(m_FixedLengths[i]) - std::fabs(value)) < 0.001) return static_cast<int>(i);
    }
    return 0;
}
