// Bounded reading of stored blocks and the codec of the constructed-window payload.
#pragma once

#include <cstdint>

#include "FensterKonst.h"

namespace ovausb {

// Hands out consecutive byte runs of a block; a run past its end gives null.
class BlockLeser {
public:
    BlockLeser(const uint8_t* data, int32_t size) : m_data(data), m_size(size > 0 ? size : 0) {}
    const uint8_t* Bytes(int32_t n) {
        if (n < 0 || n > m_size - m_pos) return nullptr;
        const uint8_t* p = m_data + m_pos;
        m_pos += n;
        return p;
    }
    int32_t Rest() const { return m_size - m_pos; }

private:
    const uint8_t* m_data;
    int32_t m_size;
    int32_t m_pos = 0;
};

int32_t KonstruiertNutzlastGroesse(const FensterKonstDaten& r);
void KonstruiertNutzlastSchreiben(FensterKonstDaten& r, uint8_t* out);
FensterKonstDaten* KonstruiertNutzlastLesen(int32_t& listType, const uint8_t* data, int32_t size);

}  // namespace ovausb
