// The env tree store: handles, path addressing, lookups and changes.
#include <cstdarg>
#include <cstring>
#include <deque>
#include <unordered_set>
#include "EnvTree.h"

namespace {

const char kSource[] = "ovutil/ovutilenv";

// More elements than this appended by one occurrence number is taken for a wrong number.
constexpr int kMaxAppended = 65536;

std::unordered_set<env_store*> g_handles;  // live handles: unknown ones are refused
std::string g_delimiter = "@";
char g_previousDelimiter[256] = "@";

// The remembered iteration of env_get_first / env_get_next.
struct Iteration {
    bool active = false;
    env_store* handle = nullptr;
    int level = 0;
    bool hasSection = false, hasPath = false;
    std::string section, path;
    int exact = 0;
    int next = 0;
} g_iteration;

env_element* NewElement(const std::string& name, EnvKind kind) {
    env_element* e = new env_element;
    e->name = name;
    e->kind = kind;
    return e;
}

void Append(env_list& list, env_element* e) {
    e->owner = &list;
    e->next = nullptr;
    if (list.last) list.last->next = e;
    else list.first = e;
    list.last = e;
    ++list.count;
}

void FreeList(env_list* list);

// Frees what an element holds (a block with all children, a data text); externals are the
// caller's and stay alone.
void FreeValue(env_element* e) {
    if (e->kind == kEnvBlock && e->block) FreeList(e->block);
    e->block = nullptr;
    e->text.clear();
    e->text.shrink_to_fit();
    e->ext = nullptr;
}

void FreeChildren(env_list& list) {
    env_element* e = list.first;
    while (e) {
        env_element* next = e->next;
        FreeValue(e);
        delete e;
        e = next;
    }
    list.first = list.last = nullptr;
    list.count = 0;
}

void FreeList(env_list* list) {
    FreeChildren(*list);
    delete list;
}

void Unlink(env_element* e) {
    env_list* list = e->owner;
    if (!list) return;
    env_element* prev = nullptr;
    for (env_element* p = list->first; p && p != e; p = p->next) prev = p;
    if (prev) prev->next = e->next;
    else list->first = e->next;
    if (list->last == e) list->last = prev;
    --list->count;
    e->owner = nullptr;
    e->next = nullptr;
}

env_list& ChildList(env_element* block) {
    if (!block->block) {
        block->block = new env_list;
        block->block->ownerBlock = block;
    }
    return *block->block;
}

// True when a sub-store is open on the element (with self) or below it.
bool InUse(const env_element* e, bool self) {
    for (env_store* h : g_handles) {
        if (!h->sub) continue;
        for (const env_element* p = h->element; p; p = p->owner ? p->owner->ownerBlock : nullptr) {
            if (p == e && (self || p != h->element)) return true;
        }
    }
    return false;
}

bool SectionsInUse(env_store* h) {
    for (env_element* s = h->sections.first; s; s = s->next)
        if (InUse(s, true)) return true;
    return false;
}

bool Matches(const env_element* e, const std::string& name) { return e->name == name; }

// One exact step: the n-th element of that name among the cursor's children.
env_element* ExactStep(env_element* cursor, const EnvStep& step, int& missing) {
    env_element* first = EnvFirstChild(cursor);
    missing = step.occurrence;
    if (step.occurrence == 0) {
        missing = first ? 0 : 1;
        return first;
    }
    for (env_element* e = first; e; e = e->next) {
        if (!Matches(e, step.name)) continue;
        if (--missing == 0) return e;
    }
    return nullptr;
}

// One searching step: breadth first through the blocks passed on the way.
env_element* SearchStep(env_element* cursor, const EnvStep& step) {
    env_element* first = EnvFirstChild(cursor);
    if (step.occurrence == 0) return first;
    std::deque<env_element*> queue{cursor};
    while (!queue.empty()) {
        env_element* block = queue.front();
        queue.pop_front();
        int seen = 0;
        for (env_element* e = EnvFirstChild(block); e; e = e->next) {
            if (Matches(e, step.name)) {
                if (++seen == step.occurrence) return e;
            } else if (EnvFirstChild(e)) {
                queue.push_back(e);
            }
        }
    }
    return nullptr;
}

int KindStatus(const env_element* e) {
    switch (e->kind) {
    case kEnvData: return ENV_DATA;
    case kEnvBlock: return ENV_BLOCK;
    case kEnvExternal: return ENV_EXTERNAL;
    }
    ENV_MESSAGE("unknown element type");
    return ENV_FAILED;
}

env_element* FindSection(env_store* h, const char* section) {
    for (env_element* s = h->sections.first; s; s = s->next)
        if (s->name == section) return s;
    return nullptr;
}

EnvPlace LocateLocal(env_store* h, const char* section, const char* path, int exact, bool create,
                     std::vector<EnvStep>* stepsOut) {
    EnvPlace place;
    place.store = h;
    std::vector<EnvStep> steps;
    if (path && !EnvSplitPath(path, steps)) {
        place.status = ENV_BAD_PATH;
        return place;
    }
    if (stepsOut) *stepsOut = steps;
    env_element* cursor;
    if (h->sub) {
        cursor = h->element;
    } else {
        if (!section) {
            ENV_MESSAGE("bypass Nil section");
            place.status = ENV_FAILED;
            return place;
        }
        cursor = FindSection(h, section);
        if (!cursor) {
            if (create) {
                cursor = NewElement(section, kEnvBlock);
                Append(h->sections, cursor);
                place.element = cursor;
                place.failedStep = 0;
                place.missing = steps.empty() ? 0 : steps[0].occurrence;
            }
            place.status = ENV_NOT_FOUND;
            return place;
        }
    }
    place.element = cursor;
    if (!path) {
        place.status = h->sub ? KindStatus(cursor) : ENV_BLOCK;
        return place;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        int missing = steps[i].occurrence;
        env_element* found = exact ? ExactStep(cursor, steps[i], missing) : SearchStep(cursor, steps[i]);
        if (!found) {
            place.status = ENV_NOT_FOUND;
            place.failedStep = i;
            place.missing = missing;
            return place;
        }
        cursor = found;
        place.element = cursor;
    }
    place.status = KindStatus(cursor);
    return place;
}

// Fills the missing rest of a path from the cursor: every step appends as many elements of
// its name as are missing, the last of them a block (inner steps) or the value (last step).
void CreateRest(env_element* cursor, const std::vector<EnvStep>& steps, size_t from, int missing,
                const char* text, void* ext) {
    if (cursor->kind != kEnvBlock) {
        FreeValue(cursor);
        cursor->kind = kEnvBlock;
    }
    for (size_t i = from; i < steps.size(); ++i) {
        int n = i == from ? missing : steps[i].occurrence;
        if (n < 1) n = 1;  // occurrence 0 on an empty list: the first element is the new one
        env_list& list = ChildList(cursor);
        for (int k = 1; k < n; ++k) Append(list, NewElement(steps[i].name, kEnvData));
        const bool last = i + 1 == steps.size();
        env_element* e = NewElement(steps[i].name, last ? (text ? kEnvData : kEnvExternal) : kEnvBlock);
        if (last) {
            if (text) e->text = text;
            else e->ext = ext;
        }
        Append(list, e);
        cursor = e;
    }
}

void SetValue(env_element* e, const char* text, void* ext) {
    FreeValue(e);
    if (text) {
        e->kind = kEnvData;
        e->text = text;
    } else {
        e->kind = kEnvExternal;
        e->ext = ext;
    }
}

void CopyCut(char* out, int size, const std::string& s) {
    if (!out || size <= 0) return;
    const size_t n = s.size() < static_cast<size_t>(size) ? s.size() : static_cast<size_t>(size - 1);
    std::memcpy(out, s.data(), n);
    out[n] = '\0';
}

// The pos-th child of the block found, or the pos-th section with neither section nor path.
EnvPlace LocatePos(env_store* h, const char* section, const char* path, int exact, int pos) {
    EnvPlace place;
    place.store = h;
    env_element* e = nullptr;
    if (!h->sub && !section && !path) {
        e = h->sections.first;
    } else {
        place = LocateLocal(h, section, path, exact, false, nullptr);
        if (place.status != ENV_BLOCK) {
            if (place.status == ENV_DATA || place.status == ENV_EXTERNAL) place.status = ENV_NOT_FOUND;
            return place;
        }
        e = EnvFirstChild(place.element);
    }
    if (pos <= 0) {
        place.status = ENV_NOT_FOUND;
        return place;
    }
    for (int i = 1; e && i < pos; ++i) e = e->next;
    if (!e) {
        place.status = ENV_NOT_FOUND;
        return place;
    }
    place.element = e;
    place.status = KindStatus(e);
    return place;
}

int CopyPosResult(const EnvPlace& place, int* level, int nameSize, char* name, int valueSize,
                  char* value, void** ext) {
    if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL)
        return place.status;
    const env_element* e = place.element;
    if (level) *level = place.store->level;
    bool fits = true;
    if (name) {
        CopyCut(name, nameSize, e->name);
        fits = static_cast<int>(e->name.size()) < nameSize;
    }
    if (place.status == ENV_DATA && value) {
        CopyCut(value, valueSize, e->text);
        fits = fits && static_cast<int>(e->text.size()) < valueSize;
    }
    if (place.status == ENV_EXTERNAL && ext) *ext = e->ext;
    return fits ? place.status : ENV_TOO_SMALL;
}

}  // namespace

void EnvMessage(const char* text, int line) { OvUtil_Message(text, nullptr, nullptr, kSource, line); }

bool EnvBegin(env_store* h) {
    if (!h || !g_handles.count(h)) {
        ENV_MESSAGE("Nil parametr");
        return false;
    }
    h->status = 0;
    return true;
}

char EnvDelimiter() { return g_delimiter[0]; }

bool EnvSplitPath(const char* path, std::vector<EnvStep>& steps) {
    steps.clear();
    if (!path) {
        ENV_MESSAGE("Unexpected nil path");
        return false;
    }
    std::string part;
    std::vector<std::string> parts;
    for (const char* p = path;; ++p) {
        if (*p == '\0' || g_delimiter.find(*p) != std::string::npos) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (*p == '\0') break;
        } else {
            part += *p;
        }
    }
    if (parts.empty()) {
        ENV_MESSAGE("Bad Path was given");
        return false;
    }
    bool afterName = false;
    for (const std::string& s : parts) {
        const bool digits = s.find_first_not_of("0123456789") == std::string::npos;
        if (digits && afterName) {
            steps.back().occurrence = s.size() > 9 ? 999999999 : std::atoi(s.c_str());
            afterName = false;
        } else {
            steps.push_back({s, 1});
            afterName = true;
        }
    }
    return true;
}

EnvPlace EnvLocate(env_store* h, const char* section, const char* path, int exact, bool fallback) {
    EnvPlace place = LocateLocal(h, section, path, exact, false, nullptr);
    if (place.status == ENV_NOT_FOUND && fallback && section && path && h->fallback &&
        g_handles.count(h->fallback))
        return EnvLocate(h->fallback, section, path, exact, true);
    return place;
}

int EnvStore(env_store* h, const char* section, const char* path, const char* text, void* ext) {
    std::vector<EnvStep> steps;
    EnvPlace place = LocateLocal(h, section, path, 1, true, &steps);
    h->status = place.status;
    if (place.status == ENV_BAD_PATH) return 0;
    if (place.status == ENV_FAILED) return ENV_FAILED;
    const bool found = place.status == ENV_DATA || place.status == ENV_BLOCK || place.status == ENV_EXTERNAL;
    if (found) {
        if (!path && !h->sub) return 0;  // a section and no path: nothing more
        if (InUse(place.element, false)) return ENV_OPEN_SUBENVS;
        SetValue(place.element, text, ext);
        return 0;
    }
    if (!path) return 0;
    if (!place.element) return ENV_FAILED;
    if (place.element->kind != kEnvBlock && InUse(place.element, false)) return ENV_OPEN_SUBENVS;
    if (place.missing > kMaxAppended) return ENV_FAILED;
    for (size_t i = place.failedStep + 1; i < steps.size(); ++i)
        if (steps[i].occurrence > kMaxAppended) return ENV_FAILED;
    CreateRest(place.element, steps, place.failedStep, place.missing, text, ext);
    return 0;
}

env_store* EnvOpenSub(env_store* from, env_element* e) {
    env_store* s = new env_store;
    s->sub = true;
    s->element = e;
    s->parent = from;
    s->level = from->level;
    s->fallback = from->fallback;
    ++from->subCount;
    g_handles.insert(s);
    return s;
}

std::string EnvSectionOf(const env_element* e) {
    while (e && e->owner && e->owner->ownerBlock) e = e->owner->ownerBlock;
    return e ? e->name : std::string();
}

int EnvOccurrence(const env_element* e) {
    int n = 1;
    if (!e->owner) return n;
    for (const env_element* p = e->owner->first; p && p != e; p = p->next)
        if (p->name == e->name) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Handles

OVUTIL_CAPI env_handle env_open(int level, env_handle fallback) {
    try {
        env_store* s = new env_store;
        s->level = level;
        if (fallback && g_handles.count(fallback)) {
            s->fallback = fallback;
            ++fallback->subCount;
        }
        g_handles.insert(s);
        return s;
    } catch (...) {
        return nullptr;
    }
}

OVUTIL_CAPI int env_close(env_handle h, int chain) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (h->subCount > 0) return ENV_OPEN_SUBENVS;
    g_handles.erase(h);
    if (g_iteration.handle == h) g_iteration.active = false;
    if (h->sub) {
        if (g_handles.count(h->parent)) --h->parent->subCount;
        delete h;
        return 0;
    }
    FreeChildren(h->sections);
    env_store* fallback = g_handles.count(h->fallback) ? h->fallback : nullptr;
    if (fallback) --fallback->subCount;
    delete h;
    if (chain && fallback) env_close(fallback, chain);
    return 0;
}

OVUTIL_CAPI env_handle env_open_subenv(env_handle h, const char* section, const char* path, int exact) {
    if (!EnvBegin(h)) return nullptr;
    try {
        const EnvPlace place = EnvLocate(h, section, path, exact, true);
        h->status = place.status;
        if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL)
            return nullptr;
        return EnvOpenSub(place.store, place.element);
    } catch (...) {
        return nullptr;
    }
}

OVUTIL_CAPI env_handle env_create_subenv(env_handle h, const char* section, const char* path) {
    if (!EnvBegin(h)) return nullptr;
    try {
        EnvPlace place = LocateLocal(h, section, path, 1, false, nullptr);
        if (place.status == ENV_NOT_FOUND) {
            if (EnvStore(h, section, path, nullptr, nullptr) != 0) return nullptr;
            place = LocateLocal(h, section, path, 1, false, nullptr);
        }
        if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL)
            return nullptr;
        return EnvOpenSub(place.store, place.element);
    } catch (...) {
        return nullptr;
    }
}

OVUTIL_CAPI const char* env_set_delimiter(const char* delimiter) {
    std::strncpy(g_previousDelimiter, g_delimiter.c_str(), sizeof g_previousDelimiter - 1);
    if (delimiter && *delimiter && std::strlen(delimiter) <= 254) g_delimiter = delimiter;
    return g_previousDelimiter;
}

namespace {
int AddPathName(int size, char* out, const char* name, bool first) {
    const size_t used = first ? 0 : std::strlen(out);
    const size_t need = used + (first ? 0 : 1) + std::strlen(name) + 1;
    if (need > static_cast<size_t>(size)) {
        if (!first) out[0] = '\0';
        return ENV_TOO_SMALL;
    }
    char* p = out + used;
    if (!first) *p++ = EnvDelimiter();
    std::strcpy(p, name);
    return 0;
}
}  // namespace

OVUTIL_CAPI int env_create_path(int size, char* out, const char* name, ...) {
    if (size <= 0 || !out) return ENV_TOO_SMALL;
    if (!name) return 0;
    if (AddPathName(size, out, name, true) != 0) return ENV_TOO_SMALL;
    va_list args;
    va_start(args, name);
    int result = 0;
    while (const char* next = va_arg(args, const char*)) {
        if (AddPathName(size, out, next, false) != 0) {
            result = ENV_TOO_SMALL;
            break;
        }
    }
    va_end(args);
    return result;
}

OVUTIL_CAPI int env_create_array_path(int size, char* out, const char* const* names) {
    if (size <= 0 || !out) return ENV_TOO_SMALL;
    out[0] = '\0';
    if (!names || !names[0]) return 0;
    for (size_t i = 0; names[i]; ++i)
        if (AddPathName(size, out, names[i], i == 0) != 0) {
            out[0] = '\0';
            return ENV_TOO_SMALL;
        }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Asking

OVUTIL_CAPI int env_check(env_handle h, const char* section, const char* path, int exact) {
    if (!EnvBegin(h)) return ENV_FAILED;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    h->status = place.status;
    // A sub-store asked for its own element: an empty block counts as nothing there.
    if (!path && h->sub && place.status == ENV_BLOCK && !EnvFirstChild(place.element))
        return ENV_NOT_FOUND;
    if (place.status == ENV_DATA || place.status == ENV_BLOCK || place.status == ENV_EXTERNAL)
        return place.status;
    return place.status == ENV_FAILED ? ENV_FAILED : ENV_NOT_FOUND;
}

OVUTIL_CAPI int env_exist(env_handle h, const char* section, const char* path, int exact) {
    const int r = env_check(h, section, path, exact);
    return r == ENV_DATA || r == ENV_BLOCK || r == ENV_EXTERNAL ? 1 : 0;
}

OVUTIL_CAPI int env_exist_data(env_handle h, const char* section, const char* path, int exact) {
    return env_check(h, section, path, exact) == ENV_DATA ? 1 : 0;
}

OVUTIL_CAPI int env_exist_block(env_handle h, const char* section, const char* path, int exact) {
    return env_check(h, section, path, exact) == ENV_BLOCK ? 1 : 0;
}

OVUTIL_CAPI int env_exist_external(env_handle h, const char* section, const char* path, int exact) {
    return env_check(h, section, path, exact) == ENV_EXTERNAL ? 1 : 0;
}

OVUTIL_CAPI int env_count_elements(env_handle h, const char* section, const char* path, int exact) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (!h->sub && !section && !path) return h->sections.count;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    h->status = place.status;
    if (place.status != ENV_BLOCK) return 0;
    return place.element->block ? place.element->block->count : 0;
}

OVUTIL_CAPI int env_count_path(env_handle h, const char* section, const char* path, int exact) {
    if (!EnvBegin(h)) return ENV_FAILED;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    h->status = place.status;
    if (place.status == ENV_BAD_PATH || place.status == ENV_FAILED) return place.status;
    if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL) return 0;
    const env_element* e = place.element;
    int n = 0;
    if (e->owner)
        for (const env_element* p = e->owner->first; p; p = p->next)
            if (p->name == e->name) ++n;
    return n;
}

OVUTIL_CAPI int env_data_length(env_handle h, const char* section, const char* path, int exact) {
    if (!EnvBegin(h)) return 0;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    return place.status == ENV_DATA ? static_cast<int>(place.element->text.size()) : 0;
}

OVUTIL_CAPI int env_get_core(env_handle h, const char* section, const char* path, int exact, int pos,
                             int* level, char** name, char** text, void** ext) {
    if (!EnvBegin(h)) return ENV_FAILED;
    EnvPlace place;
    if (pos > 0) {
        place = LocatePos(h, section, path, exact, pos);
    } else {
        if (!h->sub && !section && !path) {
            ENV_MESSAGE("section == NIL and pos == 0");
            return ENV_FAILED;
        }
        place = EnvLocate(h, section, path, exact, true);
    }
    h->status = place.status;
    if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL)
        return place.status;
    env_element* e = place.element;
    if (level) *level = place.store->level;
    if (name) *name = e->name.data();
    if (place.status == ENV_DATA && text) *text = e->text.data();
    if (place.status == ENV_EXTERNAL && ext) *ext = e->ext;
    return place.status;
}

OVUTIL_CAPI int env_get_reference(env_handle h, const char* section, const char* path, int exact,
                                  char** text) {
    if (!EnvBegin(h)) return ENV_FAILED;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    h->status = place.status;
    if (place.status == ENV_BLOCK || place.status == ENV_EXTERNAL) return ENV_DATA;
    if (place.status != ENV_DATA) return place.status;
    if (text) *text = place.element->text.data();
    return place.store->level;
}

OVUTIL_CAPI int env_get(env_handle h, const char* section, const char* path, int exact, int size,
                        char* out) {
    char* text = nullptr;
    const int r = env_get_reference(h, section, path, exact, &text);
    if (r < 0) return r;
    const size_t n = std::strlen(text);
    if (!out || size <= 0 || n > static_cast<size_t>(size - 1)) return ENV_TOO_SMALL;
    std::memcpy(out, text, n + 1);
    return r;
}

OVUTIL_CAPI int env_get_string(env_handle h, const char* section, const char* path, int exact,
                               int size, char* out) {
    const int r = env_get(h, section, path, exact, size, out);
    if (r < 0 && out && size > 0) out[0] = '\0';
    return r;
}

OVUTIL_CAPI int env_get_external(env_handle h, const char* section, const char* path, int exact,
                                 void** ext) {
    if (!EnvBegin(h)) return ENV_FAILED;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    h->status = place.status;
    if (place.status == ENV_DATA || place.status == ENV_BLOCK) return ENV_EXTERNAL;
    if (place.status != ENV_EXTERNAL) return place.status;
    if (ext) *ext = place.element->ext;
    return place.store->level;
}

OVUTIL_CAPI int env_get_pos(env_handle h, const char* section, const char* path, int exact, int pos,
                            int* level, int nameSize, char* name, int valueSize, char* value,
                            void** ext) {
    if (!EnvBegin(h)) return ENV_FAILED;
    const EnvPlace place = LocatePos(h, section, path, exact, pos);
    h->status = place.status;
    return CopyPosResult(place, level, nameSize, name, valueSize, value, ext);
}

OVUTIL_CAPI int env_get_first(env_handle h, const char* section, const char* path, int exact,
                              int* level, int nameSize, char* name, int valueSize, char* value,
                              void** ext) {
    g_iteration.active = false;
    int lv = 0;
    const int r = env_get_pos(h, section, path, exact, 1, &lv, nameSize, name, valueSize, value, ext);
    if (level) *level = lv;
    if (r == ENV_DATA || r == ENV_BLOCK || r == ENV_EXTERNAL) {
        g_iteration.active = true;
        g_iteration.handle = h;
        g_iteration.level = lv;
        g_iteration.hasSection = section != nullptr;
        g_iteration.hasPath = path != nullptr;
        g_iteration.section = section ? std::string(section).substr(0, 255) : "";
        g_iteration.path = path ? std::string(path).substr(0, 255) : "";
        g_iteration.exact = exact;
        g_iteration.next = 2;
    }
    return r;
}

OVUTIL_CAPI int env_get_next(int nameSize, char* name, int valueSize, char* value, void** ext) {
    if (!g_iteration.active || !g_handles.count(g_iteration.handle)) return ENV_NOT_FOUND;
    Iteration& it = g_iteration;
    int lv = 0;
    const int r = env_get_pos(it.handle, it.hasSection ? it.section.c_str() : nullptr,
                              it.hasPath ? it.path.c_str() : nullptr, it.exact, it.next, &lv,
                              nameSize, name, valueSize, value, ext);
    if ((r != ENV_DATA && r != ENV_BLOCK && r != ENV_EXTERNAL) || lv != it.level) {
        it.active = false;
        return r == ENV_DATA || r == ENV_BLOCK || r == ENV_EXTERNAL ? ENV_NOT_FOUND : r;
    }
    ++it.next;
    return r;
}

OVUTIL_CAPI int env_list_elem_names(env_handle h, const char* section, const char* path, int exact,
                                    char separator, int size, char* out) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (!out) return ENV_FAILED;
    const EnvPlace place = EnvLocate(h, section, path, exact, true);
    h->status = place.status;
    if (size > 0) out[0] = '\0';
    if (place.status != ENV_BLOCK) return ENV_BLOCK;
    if (size <= 1) return ENV_TOO_SMALL;
    std::string names(1, separator);
    for (const env_element* e = EnvFirstChild(place.element); e; e = e->next) {
        if (names.size() + e->name.size() + 3 > static_cast<size_t>(size)) {
            out[0] = '\0';
            return ENV_TOO_SMALL;
        }
        names += e->name;
        names += separator;
    }
    std::memcpy(out, names.c_str(), names.size() + 1);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Changing

OVUTIL_CAPI int env_put_core(env_handle h, const char* section, const char* path, const char* text,
                             void* ext) {
    if (!EnvBegin(h)) return ENV_FAILED;
    try {
        return EnvStore(h, section, path, text, ext);
    } catch (...) {
        return ENV_FAILED;
    }
}

OVUTIL_CAPI int env_put(env_handle h, const char* section, const char* path, const char* text) {
    if (!text) {
        if (!EnvBegin(h)) return ENV_FAILED;
        ENV_MESSAGE("Nil parametr");
        return ENV_FAILED;
    }
    return env_put_core(h, section, path, text, nullptr);
}

OVUTIL_CAPI int env_put_string(env_handle h, const char* section, const char* path, const char* text) {
    return env_put(h, section, path, text);
}

OVUTIL_CAPI int env_put_external(env_handle h, const char* section, const char* path, void* ext) {
    return env_put_core(h, section, path, nullptr, ext);
}

OVUTIL_CAPI int env_delete(env_handle h, const char* section, const char* path) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (h->sub && !path) return ENV_FAILED;
    const EnvPlace place = LocateLocal(h, section, path, 1, false, nullptr);
    h->status = place.status;
    if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL)
        return place.status;
    env_element* e = place.element;
    if (InUse(e, true)) return ENV_OPEN_SUBENVS;
    if (g_iteration.handle == h) g_iteration.active = false;
    Unlink(e);
    FreeValue(e);
    delete e;
    return 0;
}

OVUTIL_CAPI int env_insert_before(env_handle h, const char* section, const char* path,
                                  const char* newName) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (!newName) return ENV_FAILED;
    const EnvPlace place = LocateLocal(h, section, path, 1, false, nullptr);
    h->status = place.status;
    if (place.status == ENV_NOT_FOUND) return ENV_NOT_FOUND;
    if (place.status != ENV_DATA && place.status != ENV_BLOCK && place.status != ENV_EXTERNAL)
        return ENV_FAILED;
    if (!path && h->sub) return ENV_FAILED;
    env_element* found = place.element;
    env_list* list = found->owner;
    if (!list) {
        ENV_MESSAGE("Unexpected nil");
        return ENV_FAILED;
    }
    env_element* prev = nullptr;
    env_element* p = list->first;
    for (; p && p != found; p = p->next) prev = p;
    if (!p) {
        ENV_MESSAGE("Unexpected nil");
        return ENV_FAILED;
    }
    env_element* e = NewElement(newName, path ? kEnvExternal : kEnvBlock);
    e->owner = list;
    e->next = found;
    if (prev) prev->next = e;
    else list->first = e;
    ++list->count;
    return 0;
}

// Used by reading: removes every section of a store; false when a sub-store is open inside.
bool EnvClearSections(env_store* h) {
    if (SectionsInUse(h)) return false;
    FreeChildren(h->sections);
    return true;
}

// Used by reading: appends a finished section.
void EnvAppendSection(env_store* h, env_element* section) { Append(h->sections, section); }

env_element* EnvNewElement(const std::string& name, int kind) {
    return NewElement(name, static_cast<EnvKind>(kind));
}

void EnvAppendChild(env_element* block, env_element* child) { Append(ChildList(block), child); }

void EnvFreeElement(env_element* e) {
    FreeValue(e);
    delete e;
}
