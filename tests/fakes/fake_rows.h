#pragma once

#include "platform/control_rows.h"

// Row makers for the fakes (see platform/control_rows.h): a fake of each
// control, and the bundle's references bound to them by name.
#define TRAMLIX_FAKE_CONTROL(Interface, name, ...) ::tramlix::test::Fake##Interface name;
#define TRAMLIX_FAKE_MENU(name, ...) ::tramlix::test::FakeMenu name;
#define TRAMLIX_FAKE_ITEM(name, ...) ::tramlix::test::FakeMenuItem name;
#define TRAMLIX_BIND_FAKE(Interface, name, ...) .name = name,
#define TRAMLIX_BIND_FAKE_MENU(name, ...) .name = name,
#define TRAMLIX_BIND_FAKE_ITEM(name, ...) .name = name,
#define TRAMLIX_FAKES_OF(LIST) LIST(TRAMLIX_FAKE_CONTROL, TRAMLIX_NO_ROW, TRAMLIX_FAKE_MENU, TRAMLIX_FAKE_ITEM)
#define TRAMLIX_BIND_FAKES_OF(LIST) LIST(TRAMLIX_BIND_FAKE, TRAMLIX_NO_ROW, TRAMLIX_BIND_FAKE_MENU, TRAMLIX_BIND_FAKE_ITEM)
