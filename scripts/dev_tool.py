"""The developers' tool as the generators that draw or measure with it find it: the release build's, or --tool."""

import os
import sys

DEFAULT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "release", "duskline-dev")


def parse_args(parser):
    """Adds --tool to the parser, parses the command line and stops, saying why, when the tool is not built."""
    parser.add_argument("--tool", default=DEFAULT)
    args = parser.parse_args()
    if not os.path.exists(args.tool):
        sys.exit(args.tool + ": build the release preset first")
    return args
