// The target that compiles a precompiled header needs one source of its own; the header is the
// only thing it builds that matters.
