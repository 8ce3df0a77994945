// Precompiled once for every test program: what the libraries use plus GoogleTest.
#pragma once

#include "OrvanPch.h"

#include <gtest/gtest.h>
