// Walks over the env tree: the children of one block, every leaf, and copying one store (or
// one block) into another.
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "EnvTree.h"

namespace {

constexpr size_t kPathRoom = 255;  // paths are built in buffers of this many characters

std::string Numbered(const env_element* e) {
    return e->name + EnvDelimiter() + std::to_string(EnvOccurrence(e));
}

// Visits every data and external element below first, depth first, with its full path.
using LeafVisit = std::function<bool(const env_element* leaf, const std::string& path)>;

bool WalkLeaves(const env_element* first, const std::string& prefix, const LeafVisit& visit) {
    for (const env_element* e = first; e; e = e->next) {
        const std::string path = prefix.empty() ? Numbered(e) : prefix + EnvDelimiter() + Numbered(e);
        if (path.size() > kPathRoom) return false;
        if (e->kind == kEnvBlock) {
            if (!WalkLeaves(EnvFirstChild(e), path, visit)) return false;
        } else if (!visit(e, path)) {
            return false;
        }
    }
    return true;
}

// Every leaf of a store (section by section) or of a sub-store's element.
bool WalkStore(env_store* h, const std::function<bool(const char*, const env_element*, const std::string&)>& visit) {
    if (h->sub) {
        return WalkLeaves(EnvFirstChild(h->element), "",
                          [&](const env_element* leaf, const std::string& path) { return visit(nullptr, leaf, path); });
    }
    for (const env_element* s = h->sections.first; s; s = s->next) {
        const std::string section = s->name;
        if (!WalkLeaves(EnvFirstChild(s), "", [&](const env_element* leaf, const std::string& path) {
                return visit(section.c_str(), leaf, path);
            }))
            return false;
    }
    return true;
}

// The path with its last occurrence number replaced.
std::string WithLastOccurrence(const std::string& path, int n) {
    const size_t cut = path.rfind(EnvDelimiter());
    return path.substr(0, cut) + EnvDelimiter() + std::to_string(n);
}

}  // namespace

OVUTIL_CAPI int env_traverse(env_handle h, const char* section, const char* path, int exact,
                             env_visit_fn visit, void* user) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (!visit) return ENV_FAILED;
    try {
        env_element* first = nullptr;
        const bool overSections = !h->sub && !section && !path;
        if (overSections) {
            first = h->sections.first;
        } else {
            const EnvPlace place = EnvLocate(h, section, path, exact, true);
            if (place.status == ENV_BAD_PATH || place.status == ENV_FAILED) return place.status;
            if (place.status != ENV_BLOCK) return ENV_BLOCK;
            first = EnvFirstChild(place.element);
            h = place.store;
        }
        if (!first) return ENV_BLOCK;
        for (env_element* e = first; e; e = e->next) {
            std::string childPath;
            if (!overSections) {
                childPath = path ? std::string(path) + EnvDelimiter() + Numbered(e) : Numbered(e);
                if (childPath.size() > kPathRoom) return ENV_FAILED;
            }
            env_store* sub = EnvOpenSub(h, e);
            visit(sub, overSections ? e->name.c_str() : section, overSections ? nullptr : childPath.c_str(), user);
            env_close(sub, 0);
        }
        return 0;
    } catch (...) {
        return ENV_FAILED;
    }
}

OVUTIL_CAPI int env_traverse_leafs(env_handle h, env_visit_fn visit, void* user) {
    if (!EnvBegin(h)) return ENV_FAILED;
    if (!visit) return ENV_FAILED;
    try {
        const bool ok = WalkStore(h, [&](const char* section, const env_element* leaf, const std::string& path) {
            env_store* sub = EnvOpenSub(h, const_cast<env_element*>(leaf));
            visit(sub, section, path.c_str(), user);
            env_close(sub, 0);
            return true;
        });
        return ok ? 0 : ENV_FAILED;
    } catch (...) {
        return ENV_FAILED;
    }
}

OVUTIL_CAPI int env_sink(env_handle destination, env_handle source, int mode) {
    if (!EnvBegin(destination) || !EnvBegin(source)) return ENV_FAILED;
    try {
        // The leaves are taken first: storing may change the source when both are one tree.
        struct Leaf {
            bool hasSection;
            std::string section, path, text;
        };
        std::vector<Leaf> leaves;
        const bool walked = WalkStore(source, [&](const char* section, const env_element* leaf,
                                                  const std::string& path) {
            if (leaf->kind != kEnvData) return true;  // external pointers are not copied
            if (leaf->text.size() > 254) return false;
            leaves.push_back({section != nullptr, section ? section : "", path, leaf->text});
            return true;
        });
        if (!walked) return ENV_FAILED;
        for (const Leaf& leaf : leaves) {
            const char* section = leaf.hasSection ? leaf.section.c_str() : nullptr;
            const char* path = leaf.path.c_str();
            std::string target = leaf.path;
            switch (mode) {
            case 0:
                if (env_check(destination, section, path, 1) != ENV_NOT_FOUND) continue;
                break;
            case 1: {
                const int n = env_count_path(destination, section, path, 1);
                if (n < 0) return ENV_FAILED;
                target = WithLastOccurrence(leaf.path, n + 1);
                break;
            }
            case 2:
                break;
            case 3:
                if (env_check(destination, section, path, 1) == ENV_NOT_FOUND) continue;
                break;
            default:
                ENV_MESSAGE("switch error!");
                return ENV_FAILED;
            }
            if (env_put(destination, section, target.c_str(), leaf.text.c_str()) != 0) return ENV_FAILED;
        }
        return 0;
    } catch (...) {
        return ENV_FAILED;
    }
}

OVUTIL_CAPI int env_copy_block(env_handle destination, env_handle source, const char* section,
                               const char* path, int mode) {
    if (!EnvBegin(destination) || !EnvBegin(source)) return ENV_FAILED;
    env_handle from = env_open_subenv(source, section, path, 1);
    if (!from) return ENV_FAILED;
    env_handle to = env_create_subenv(destination, section, path);
    if (!to) {
        env_close(from, 0);
        return ENV_FAILED;
    }
    const int r = env_sink(to, from, mode);
    env_close(to, 0);
    env_close(from, 0);
    return r;
}
