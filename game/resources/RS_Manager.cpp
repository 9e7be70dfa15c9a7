#include "game/resources/RS_Manager.h"
