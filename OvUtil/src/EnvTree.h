// The env tree's elements, lists and handles, shared by the store, its text files, its typed
// values and its walks. The tree is used from one thread at a time.
#pragma once
#include <string>
#include <vector>
#include "OvUtil.h"

enum EnvKind { kEnvExternal = 0, kEnvData = 1, kEnvBlock = 2 };

struct env_list;

struct env_element {
    std::string name;
    EnvKind kind = kEnvExternal;
    std::string text;             // data
    env_list* block = nullptr;    // block: children, or none while empty
    void* ext = nullptr;          // external: the caller's pointer, never freed here
    env_element* next = nullptr;
    env_list* owner = nullptr;    // the list the element is linked into
};

struct env_list {
    int count = 0;
    env_element* first = nullptr;
    env_element* last = nullptr;
    env_element* ownerBlock = nullptr;  // none for the list of sections
};

struct env_store {
    bool sub = false;
    env_list sections;               // a store's sections (block elements)
    env_element* element = nullptr;  // a sub-store's element
    env_store* parent = nullptr;     // the handle a sub-store was opened from
    env_store* fallback = nullptr;
    int level = 0;
    int subCount = 0;
    int status = 0;
    env_element* cursor = nullptr;
};

// One step of a split path: a name and its occurrence number.
struct EnvStep {
    std::string name;
    int occurrence = 1;
};

// Where a lookup ended.
struct EnvPlace {
    int status = ENV_NOT_FOUND;  // ENV_DATA, ENV_BLOCK, ENV_EXTERNAL, ENV_NOT_FOUND or an error
    env_store* store = nullptr;   // the store that answered (a fallback, perhaps)
    env_element* element = nullptr;  // the element found, or the last one reached
    size_t failedStep = 0;        // the step that failed
    int missing = 0;              // how many more elements of that step's name are missing
};

// Source location of the tree's messages.
void EnvMessage(const char* text, int line);
#define ENV_MESSAGE(text) EnvMessage(text, __LINE__)

// True for a live handle; a null or unknown handle gives the message and false.
bool EnvBegin(env_store* h);

// Splits a path at the delimiter characters; false (with the message) when it has no parts.
bool EnvSplitPath(const char* path, std::vector<EnvStep>& steps);

// Looks up section and path (path may be null); exact = 0 searches breadth first. With
// fallback set, a miss with section and path is asked of the fallback store.
EnvPlace EnvLocate(env_store* h, const char* section, const char* path, int exact, bool fallback);

// The first character of the delimiter, for building paths.
char EnvDelimiter();

// Stores data (text not null) or an external pointer at section/path, creating what is missing.
int EnvStore(env_store* h, const char* section, const char* path, const char* text, void* ext);

// Opens a sub-store on an element (raising the owner's count).
env_store* EnvOpenSub(env_store* from, env_element* e);

// The name of the section an element lies in, or empty.
std::string EnvSectionOf(const env_element* e);

// 1 + the number of earlier siblings with the same name.
int EnvOccurrence(const env_element* e);

// The children of an element (none for data and externals and empty blocks).
inline env_element* EnvFirstChild(const env_element* e) {
    return e && e->kind == kEnvBlock && e->block ? e->block->first : nullptr;
}

// Building blocks for reading text files.
bool EnvClearSections(env_store* h);
void EnvAppendSection(env_store* h, env_element* section);
env_element* EnvNewElement(const std::string& name, int kind);
void EnvAppendChild(env_element* block, env_element* child);
void EnvFreeElement(env_element* e);
