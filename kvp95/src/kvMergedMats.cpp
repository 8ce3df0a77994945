// Merged materials of an export's joined object (see kvmergedmats.h).
#include "kvmergedmats.h"

#include <algorithm>
#include <cstdlib>

#include "kvobjfile.h"

kvMergedMats::kvMergedMats(kvobjtyp* obj, kvtextyp* const* texs) : obj_(obj) {
    // Texture records as small numbers (1 and up, 0 for none): the merge compares them.
    std::vector<uint32_t> ids(obj->texCnt, 0);
    std::vector<kvtextyp*> seen;
    for (uint32_t i = 0; i < obj->texCnt; ++i) {
        if (!texs || !texs[i]) continue;
        auto it = std::find(seen.begin(), seen.end(), texs[i]);
        if (it == seen.end()) it = seen.insert(seen.end(), texs[i]);
        ids[i] = static_cast<uint32_t>(it - seen.begin()) + 1;
    }
    uint32_t texCnt = 0;
    if (!kvMergeObjMatsAndTexNames(obj, ids.empty() ? nullptr : ids.data(), 1, 0, &count_, &merged_, &texCnt,
                                   &texList_, &faceMats_)) {
        merged_ = nullptr;
        faceMats_ = nullptr;
    }
    slot_.assign(Count(), -1);
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        const uint32_t was = faceMats_ ? faceMats_[f] : obj->areas[f].matIndex, now = obj->areas[f].matIndex;
        if (now < slot_.size() && was < obj->matCnt && (obj->mats[was].Bits & kMatTextured))
            slot_[now] = obj->mats[was].texIndex;
    }
    if (!merged_)
        for (uint32_t m = 0; m < obj->matCnt; ++m)
            if (obj->mats[m].Bits & kMatTextured) slot_[m] = obj->mats[m].texIndex;
}

kvMergedMats::~kvMergedMats() {
    if (faceMats_)
        for (uint32_t f = 0; f < obj_->areaCnt; ++f) obj_->areas[f].matIndex = faceMats_[f];
    std::free(merged_);
    std::free(texList_);
    std::free(faceMats_);
}
