#include "MsgArray.h"
