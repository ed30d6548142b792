#pragma once

#include <tabrix/davo_vodu.h>
#include <tabrix/exception.h>
#include <tabrix/rodo_vidiv.h>
