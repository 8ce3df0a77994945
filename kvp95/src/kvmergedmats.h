// The materials of a joined temporary object merged for one export (3DS, TGF): equal materials
// become one, each merged material knows the texture slot it shows, and when the export ends
// the faces get their own material numbers back and the merge's arrays are freed.
#pragma once
#include <cstdint>
#include <vector>

#include "kvobj.h"

class kvMergedMats {
public:
    // texs: the joined instance's texture slots (obj->texCnt of them, may be null); materials
    // are equal only when they also show the same texture record.
    kvMergedMats(kvobjtyp* obj, kvtextyp* const* texs);
    ~kvMergedMats();
    kvMergedMats(const kvMergedMats&) = delete;
    kvMergedMats& operator=(const kvMergedMats&) = delete;

    const matTyp* Mats() const { return merged_ ? merged_ : obj_->mats; }
    uint32_t Count() const { return merged_ ? count_ : obj_->matCnt; }
    // The texture slot a merged material shows (-1: none), taken from a face that uses it.
    int32_t Slot(uint32_t m) const { return m < slot_.size() ? slot_[m] : -1; }

private:
    kvobjtyp* obj_;
    uint16_t count_ = 0;
    matTyp* merged_ = nullptr;
    char* texList_ = nullptr;
    uint16_t* faceMats_ = nullptr;
    std::vector<int32_t> slot_;
};
