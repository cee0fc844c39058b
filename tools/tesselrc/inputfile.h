#ifndef TESSELRC_INPUTFILE_H
#define TESSELRC_INPUTFILE_H

#include "inputfile_p.h"

using OrvanPrivate::MaxInputFileSize;
using OrvanPrivate::readInputFile;

#endif
