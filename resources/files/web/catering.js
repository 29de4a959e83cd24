// Catering page: quantity buttons and the order limit (0 none; 1 one item of a food type per
// segment table; above 1 one per day).
(function ($) {
  'use strict';

  function orderLimit() {
    return parseInt($('#orderLimit').val(), 10) || 0;
  }

  function applyLimit(table) {
    var limit = orderLimit();
    if (limit === 0) {
      return;
    }
    var scope = limit > 1 ? $('#cateringOrderForm') : $(table);
    var inputs = scope.find('input[type=number]');
    inputs.prop('disabled', false);
    inputs.each(function () {
      var chosen = $(this);
      if ((parseInt(chosen.val(), 10) || 0) > 0) {
        inputs.filter(function () {
          return this !== chosen[0] && $(this).attr('data-type') === chosen.attr('data-type') && (parseInt($(this).val(), 10) || 0) === 0;
        }).prop('disabled', true);
      }
    });
  }

  function change(id, button, step) {
    var input = $(document.getElementById(String(id)));
    if (!input.length || input.prop('disabled')) {
      return;
    }
    var value = parseInt(input.val(), 10) || 0;
    var max = input.attr('max');
    if (step < 0 && value <= 0) {
      return;
    }
    if (step > 0 && max !== undefined && value >= parseInt(max, 10)) {
      return;
    }
    input.val(value + step);
    input.css('background-color', String(value + step) === input.prop('defaultValue') ? '' : '#EDCE42');
    applyLimit($(button).closest('table.tableSegment'));
  }

  window.decrease = function (id, button) { change(id, button, -1); };
  window.increase = function (id, button) { change(id, button, 1); };

  $(function () {
    $('#monthBut').hide();
    $('.no-js').hide();
    $('#personSel, #branchSel').on('change', function () { $('#selectForm').trigger('submit'); });
    $('table.tableSegment').each(function () { applyLimit(this); });
    $('#cateringOrderSubmit').on('click', function () {
      $('#cateringOrderForm').find('input').prop('disabled', false);
    });
  });
}(jQuery));
