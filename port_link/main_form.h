#pragma once

#include "platform/form_layout.h"

namespace tramlix {

// The form of ZarUdovAduduzi.
const FormLayout& MainForm();

}  // namespace tramlix
