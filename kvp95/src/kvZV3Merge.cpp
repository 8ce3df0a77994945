// The merge of equal materials and the renumbering of texture names by the area they cover,
// shared by the writers of the compact payload and of other exchange formats.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kvobjcodec.h"

namespace {

struct TexEntry {
    std::string key;
    uint32_t pos;
    double area = 0;
};

std::string TexKey(const std::string& name) {
    if (name.empty()) return " ";
    const size_t gt = name.find('>');
    std::string k = gt == std::string::npos ? name : name.substr(gt);
    for (char& c : k) c = char(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

bool NearZV3Merge(float a, float b) { return std::fabs(a - b) <= 0.001f; }

// Material order of the merge: colours and factors within 0.001, then the texture (or its
// value from the table), then the bits, then the position.
int CompareMats(const matTyp& a, const matTyp& b, const uint32_t* table, uint32_t texCnt) {
    const float va[10] = {a.diffuse[0], a.diffuse[1], a.diffuse[2], a.specular[0], a.specular[1],
                          a.specular[2], a.ka, a.kd, a.ks, a.Oe};
    const float vb[10] = {b.diffuse[0], b.diffuse[1], b.diffuse[2], b.specular[0], b.specular[1],
                          b.specular[2], b.ka, b.kd, b.ks, b.Oe};
    for (int i = 0; i < 10; ++i)
        if (!NearZV3Merge(va[i], vb[i])) return va[i] < vb[i] ? -1 : 1;
    auto texValue = [table, texCnt](const matTyp& m) -> uint32_t {
        if (!table) return uint32_t(m.texIndex);
        if (!(m.Bits & kMatTextured) || m.texIndex < 0 || uint32_t(m.texIndex) >= texCnt) return 0;
        return table[m.texIndex];
    };
    const uint32_t ta = texValue(a), tb = texValue(b);
    if (ta != tb) return ta < tb ? -1 : 1;
    if (a.Bits != b.Bits) return a.Bits < b.Bits ? -1 : 1;
    return 0;
}

}  // namespace

OVVISU_API int kvMergeObjMatsAndTexNames(kvobjtyp* obj, const uint32_t* texTable, int mergeMats,
                                         int mergeTexNames, uint16_t* matCntOut, matTyp** matsOut,
                                         uint32_t* texCntOut, char** texListOut,
                                         uint16_t** faceMatsOut) {
    if (!obj || !matCntOut || !matsOut || !texCntOut || !texListOut || !faceMatsOut) return 0;
    *matsOut = nullptr;
    *texListOut = nullptr;
    *faceMatsOut = nullptr;
    *matCntOut = uint16_t(obj->matCnt);
    *texCntOut = obj->texCnt;
    auto* saved = static_cast<uint16_t*>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(uint16_t) * std::max<uint32_t>(obj->areaCnt, 1), "uint16", 1, "", 0));
    if (!saved) return 0;
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        saved[f] = a.matIndex;
        if (a.matIndex >= obj->matCnt) continue;
        matTyp& m = obj->mats[a.matIndex];
        if (a.flags & kAreaMatBit02) m.Bits |= kMatFaceFlag10;
        if (a.flags & kAreaTextured) m.Bits |= kMatTextured;
        if (a.flags & kAreaTwoSided) m.Bits |= kMatTwoSided;
    }
    std::vector<int32_t> formerTex(obj->matCnt);
    for (uint32_t i = 0; i < obj->matCnt; ++i) formerTex[i] = obj->mats[i].texIndex;
    const std::vector<std::string> names = kvo::TexBlockNames(obj);
    if (obj->texCnt > 0 && !names.empty() && !names[0].empty()) {
        std::vector<TexEntry> entries;
        for (uint32_t i = 0; i < obj->texCnt; ++i) entries.push_back({TexKey(names[i]), i});
        for (uint32_t f = 0; f < obj->areaCnt; ++f) {
            const kvareatyp& a = obj->areas[f];
            if (a.matIndex >= obj->matCnt) continue;
            const matTyp& m = obj->mats[a.matIndex];
            if ((m.Bits & kMatTextured) && m.texIndex >= 0 && uint32_t(m.texIndex) < obj->texCnt)
                entries[size_t(m.texIndex)].area += AreaSizeMeasure(obj->pnts, &a);
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const TexEntry& a, const TexEntry& b) { return a.area > b.area; });
        std::vector<uint32_t> number(obj->texCnt, 0);
        std::map<std::string, uint32_t> keyNumber;
        std::string list;
        uint32_t next = 0;
        for (const TexEntry& e : entries) {
            if (mergeTexNames) {
                const auto it = keyNumber.find(e.key);
                if (it != keyNumber.end()) { number[e.pos] = it->second; continue; }
                keyNumber[e.key] = next;
            }
            number[e.pos] = next++;
            list += e.key;
            list.push_back('\0');
        }
        list.push_back('\0');
        auto* out = static_cast<char*>(kvAllocZeroed(__FILE__, __LINE__, list.size(), "char", 1, "", 0));
        if (!out) {
            std::free(saved);
            return 0;
        }
        std::memcpy(out, list.data(), list.size());
        *texListOut = out;
        *texCntOut = next;
        for (uint32_t i = 0; i < obj->matCnt; ++i) {
            matTyp& m = obj->mats[i];
            m.texIndex = ((m.Bits & kMatTextured) && m.texIndex >= 0 && uint32_t(m.texIndex) < obj->texCnt)
                             ? int32_t(number[size_t(m.texIndex)]) : -1;
        }
    }
    *faceMatsOut = saved;
    if (!mergeMats || !obj->matCnt) return 1;

    std::vector<uint32_t> order(obj->matCnt);
    for (uint32_t i = 0; i < obj->matCnt; ++i) order[i] = i;
    const uint32_t texCnt = obj->texCnt;
    std::stable_sort(order.begin(), order.end(), [obj, texTable, texCnt](uint32_t a, uint32_t b) {
        const int c = CompareMats(obj->mats[a], obj->mats[b], texTable, texCnt);
        return c != 0 ? c < 0 : a < b;
    });
    auto* merged = static_cast<matTyp*>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(matTyp) * obj->matCnt, "matTyp", int(obj->matCnt), "", 64));
    if (!merged) {
        for (uint32_t i = 0; i < obj->matCnt; ++i) obj->mats[i].texIndex = formerTex[i];
        std::free(*texListOut);
        *texListOut = nullptr;
        std::free(saved);
        *faceMatsOut = nullptr;
        return 0;
    }
    std::vector<uint16_t> newIndex(obj->matCnt);
    uint32_t count = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const matTyp& m = obj->mats[order[k]];
        if (count == 0 || CompareMats(merged[count - 1], m, texTable, texCnt) != 0) merged[count++] = m;
        newIndex[order[k]] = uint16_t(count - 1);
    }
    for (uint32_t f = 0; f < obj->areaCnt; ++f)
        if (obj->areas[f].matIndex < obj->matCnt) obj->areas[f].matIndex = newIndex[obj->areas[f].matIndex];
    for (uint32_t i = 0; i < obj->matCnt; ++i) obj->mats[i].texIndex = formerTex[i];
    *matCntOut = uint16_t(count);
    *matsOut = merged;
    return 1;
}
