// The searches of the letter text.
#pragma once
