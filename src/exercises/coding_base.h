// The base of the codes in the text-coding exercises.
#pragma once

struct Session;

// AskBase, with two informing lines after a base other than 2, 8 and 16.
int AskCodingBase(Session& session);
