#pragma once

#include "platform/form_layout.h"

namespace tramlix {

// The form of ZarUdovAduduzi: the port link's controls, then the workspace's.
const FormLayout& MainForm();

}  // namespace tramlix
