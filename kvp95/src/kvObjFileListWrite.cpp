// Writing lists of instances as one object file: the instances are joined into one
// temporary instance, written, and followed by the animation, light and background chunks
// that the variants ask for.
#include <cstring>
#include <vector>

#include "kvobjcodec.h"

using kvo::Out;

namespace {

constexpr size_t kLightDescBytes = 60;
constexpr size_t kBackgroundBytes = 96;

int AddLightChunk(const char* path, uint32_t count, const void* lights, const float* value) {
    if (!count || !lights) return 0;
    Out o;
    o.U32(count);
    o.Bytes(lights, kLightDescBytes * count);
    if (value) o.F32(*value);
    return KVOAddChunk(path, kvoChunkLights, uint32_t(o.Size()), o.Data().data());
}

// The background record's last word becomes the length of the text with its zero, in the
// caller's record too.
int AddBackgroundChunk(const char* path, void* record, const char* text) {
    if (!record) return 0;
    const uint32_t textLen = text ? uint32_t(std::strlen(text) + 1) : 0;
    auto* rec = static_cast<uint8_t*>(record);
    for (int i = 0; i < 4; ++i) rec[92 + i] = uint8_t(textLen >> (8 * i));
    Out o;
    o.Bytes(rec, kBackgroundBytes);
    if (textLen) o.Bytes(text, textLen);
    return KVOAddChunk(path, kvoChunkBackground, uint32_t(o.Size()), o.Data().data());
}

const float* Offset(const vct3* centre, float out[3]) {
    out[0] = centre ? centre->x : 0.0f;
    out[1] = centre ? centre->y : 0.0f;
    out[2] = centre ? centre->z : 0.0f;
    return out;
}

struct ListWrite {
    int flag;
    const char* path;
    kviobjtyp* const* list;
    uint32_t groupCnt;
    const kvsubanimtyp* groups;
    const int32_t* animIdx;
    const kvobjproptyp* props;
    vct3* centre;
    float rate;
    uint32_t nameCnt;
    const char* const* names;
};

int WriteWithAnim(const ListWrite& w, bool anim) {
    if (!kvWriteIObjList(w.flag, w.path, w.list, w.props, w.centre, w.nameCnt, w.names)) return 0;
    if (!anim) return 1;
    float offset[3];
    return kvWriteAnimChunks(w.path, w.list, w.animIdx, w.groupCnt, w.groups, Offset(w.centre, offset), w.rate);
}

int WriteWithLightsAndBG(const ListWrite& w, bool force, uint32_t lightCnt, const void* lights,
                         void* bg, const char* bgText, const float* lightValue) {
    const bool supplied = w.animIdx && w.groupCnt && w.groups;
    if (!WriteWithAnim(w, supplied || force)) return 0;
    return AddLightChunk(w.path, lightCnt, lights, lightValue) && AddBackgroundChunk(w.path, bg, bgText);
}

}  // namespace

OVVISU_API int kvWriteIObjList(int flag, const char* path, kviobjtyp* const* list,
                               const kvobjproptyp* props, vct3* centre, uint32_t nameCnt,
                               const char* const* names) {
    return kvo::Guarded([&]() -> int {
        kviobjtyp* joined = nullptr;
        if (!kvJoinIObjsToIObj(list, nameCnt, names, &joined)) return 0;
        const int ok = kvWriteIObj(flag, path, joined, props, centre, nameCnt, names);
        kvDelJoinedIObj(&joined);
        return ok;
    });
}

OVVISU_API int kvWriteIObjListWithAnim(int flag, const char* path, kviobjtyp* const* list,
                                       uint32_t groupCnt, const kvsubanimtyp* groups,
                                       const int32_t* animIdx, const kvobjproptyp* props,
                                       vct3* centre, float frameRate, uint32_t nameCnt,
                                       const char* const* names) {
    return WriteWithAnim({flag, path, list, groupCnt, groups, animIdx, props, centre, frameRate, nameCnt, names}, true);
}

OVVISU_API int kvWriteIObjListWithAnimAndLights(int flag, const char* path, kviobjtyp* const* list,
                                                uint32_t groupCnt, const kvsubanimtyp* groups,
                                                const int32_t* animIdx, const kvobjproptyp* props,
                                                vct3* centre, float frameRate, uint32_t nameCnt,
                                                const char* const* names, uint32_t lightCnt,
                                                const void* lights) {
    const ListWrite w{flag, path, list, groupCnt, groups, animIdx, props, centre, frameRate, nameCnt, names};
    return WriteWithAnim(w, true) && AddLightChunk(path, lightCnt, lights, nullptr) ? 1 : 0;
}

OVVISU_API int kvWriteIObjListWithAnimLightsAndBG(
    int flag, const char* path, kviobjtyp* const* list, uint32_t groupCnt, const kvsubanimtyp* groups,
    const int32_t* animIdx, const kvobjproptyp* props, vct3* centre, float frameRate, uint32_t nameCnt,
    const char* const* names, uint32_t lightCnt, const void* lights, void* bg, const char* bgText) {
    const ListWrite w{flag, path, list, groupCnt, groups, animIdx, props, centre, frameRate, nameCnt, names};
    return WriteWithLightsAndBG(w, false, lightCnt, lights, bg, bgText, nullptr);
}

OVVISU_API int kvWriteIObjListWithAnimLightsAndBGEx(
    int flag, const char* path, kviobjtyp* const* list, uint32_t groupCnt, const kvsubanimtyp* groups,
    const int32_t* animIdx, const kvobjproptyp* props, vct3* centre, float frameRate, uint32_t nameCnt,
    const char* const* names, uint32_t lightCnt, const void* lights, void* bg, const char* bgText,
    int force) {
    const ListWrite w{flag, path, list, groupCnt, groups, animIdx, props, centre, frameRate, nameCnt, names};
    return WriteWithLightsAndBG(w, force != 0, lightCnt, lights, bg, bgText, nullptr);
}

OVVISU_API int kvWriteIObjListWithAnimLightsAndBGEx2(
    int flag, const char* path, kviobjtyp* const* list, uint32_t groupCnt, const kvsubanimtyp* groups,
    const int32_t* animIdx, const kvobjproptyp* props, vct3* centre, float frameRate, uint32_t nameCnt,
    const char* const* names, uint32_t lightCnt, const void* lights, void* bg, const char* bgText,
    int force, float lightValue) {
    const ListWrite w{flag, path, list, groupCnt, groups, animIdx, props, centre, frameRate, nameCnt, names};
    return WriteWithLightsAndBG(w, force != 0, lightCnt, lights, bg, bgText, &lightValue);
}
