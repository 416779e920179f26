// Binary division without restoring the remainder, in direct and complement codes.
#pragma once

void DivideBinaryWithCodes(bool Direct);
